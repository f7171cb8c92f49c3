/*
 * Registers the two placeholder record types: effects use the shared ReadRecord, while audio clips
 * have a reader of their own that checks the length.
 */
#include "content/catalogue/placeholder_readers.h"

#include <memory>
#include <string>

#include "content/defs/def_reader.h"
#include "content/defs/skill_vfx.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"

namespace {

// Reports bad data by filling error and returning null; JSON errors do not leave the function.
std::shared_ptr<const engine::AudioClip> ReadAudioClip(const engine::CatalogueEntry& entry, std::string& error) {
  try {
    const Raid::Json::Value data = DefReading::ParseData(entry);
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = entry.address;
    // Null data is accepted and leaves the clip with its default length.
    if (!data.IsNull()) {
      if (data.GetType() != Raid::Json::Value::Type::Object) Raid::Json::ThrowWrongType("an object", data);
      Raid::Json::ReadMember(data, "length", clip->length);
    }
    if (clip->length < 0.0f) {
      // Thrown to the catch below, so a negative length is reported like a parse error, with the
      // member's name in its path.
      Raid::Json::JsonError negative("a clip's length cannot be negative");
      negative.PrependMember("length");
      throw negative;
    }
    return clip;
  } catch (const Raid::Json::JsonError& failure) {
    error = DefReading::Describe(entry, failure);
    return nullptr;
  }
}

}  // namespace

void RegisterPlaceholderReaders(engine::Assets& assets) {
  assets.RegisterReader<engine::AudioClip>("AudioClip", &ReadAudioClip);
  assets.RegisterReader<SkillVFX>("SkillVFX", &DefReading::ReadRecord<SkillVFX>);
}
