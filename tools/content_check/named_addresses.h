// The addresses of data assets that the content names, each with who names
// it, in which field and what kind of asset the client loads from it: the
// definitions' pictures, sounds, effects, dialogues, models, card trails,
// timelines and animation clips, the pictures of the database's tables,
// the fight's effect tables, and what the records loaded from those
// addresses name in turn (a dialogue's portraits and voice clips, an
// effect's particle objects). Only the fields the client loads an asset
// from are listed; an empty field names nothing. Fields the client fills
// from the content itself (a map's or a hero's scene), makes by name (a
// material) or reads only for being set are left out, as are fields the
// client takes only when they name an object and else replaces by its own
// (a rarity's treasure-room piles and pots).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AddressableManager;
class DialogueData;
class PowersVFXConfiguration;
class SkillVFX;
struct VisualEffectConfig;

namespace tools {

// What the client loads from an address, and how.
enum class AddressKind {
  Picture,           // a "Sprite" record (Assets::Load<engine::Sprite>)
  Sound,             // an "AudioClip" record (engine::AudioClip)
  Effect,            // a "SkillVFX" record: an effect recipe
  Dialogue,          // a "DialogueData" record
  Object,            // a template the client's code registers (models, particle objects)
  CardTrail,         // a "CardTrail" record, made into a card's trail
  Timeline,          // one of the hero timelines the menus make
  Clip,              // a clip of the battle characters' override table
  CharacterEffects,  // a character's table of animation-event effects
  PowerEffects,      // the fight's table of the effects of items by tier
};

// "picture", "sound", ...: how a fault names the kind.
std::string_view KindName(AddressKind kind);

struct NamedAddress {
  // Who names it: "Hero Aldric (hero_0001)", "Dialogue dialogue_0001".
  std::string owner;
  // Where: "m_VoicelineRefsDictionary[0].m_VoicelinesRefArray[1]".
  std::string field;
  AddressKind kind = AddressKind::Picture;
  std::string address;
  // An address the client loads only when the catalogue has it: no asset
  // at it is no fault, but an asset there must load.
  bool optional = false;
};

// Every address the definitions and the database's tables name, and the
// fight's tables the client looks for under fixed addresses.
std::vector<NamedAddress> DefinitionAddresses(const AddressableManager& database);

// What a record loaded from `address` names.
std::vector<NamedAddress> DialogueAddresses(const std::string& address, const DialogueData& dialogue);
std::vector<NamedAddress> EffectAddresses(const std::string& address, const SkillVFX& effect);
std::vector<NamedAddress> PowerEffectsAddresses(const std::string& address, const PowersVFXConfiguration& table);
// The particle objects of a character's effects table (a
// fight::CharacterVFXDictionary), given as its entries' keys and objects.
std::vector<NamedAddress> CharacterEffectsAddresses(const std::string& address,
                                                    const std::vector<std::pair<std::string, std::string>>& effects);

}  // namespace tools
