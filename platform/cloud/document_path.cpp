#include "platform/cloud/document_path.h"

namespace platform {

namespace {

constexpr std::size_t kMaxSegmentBytes = 1500;

std::string LastSegment(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool IsValidPathSegment(std::string_view id) {
  if (id.empty() || id == "." || id == ".." || id.size() > kMaxSegmentBytes) return false;
  for (char c : id) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

CollectionRef Collection(std::string_view id) {
  if (!IsValidPathSegment(id)) return {};
  return CollectionRef(std::string(id), true);
}

std::string CollectionRef::Id() const { return LastSegment(path_); }

DocumentRef CollectionRef::Document(std::string_view id) const {
  if (!valid_ || !IsValidPathSegment(id)) return {};
  return DocumentRef(path_ + "/" + std::string(id), true);
}

DocumentRef DocumentRef::FromPath(std::string_view path) {
  std::size_t segments = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    const std::string_view segment = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (!IsValidPathSegment(segment)) return {};
    ++segments;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (segments % 2 != 0) return {};
  return DocumentRef(std::string(path), true);
}

std::string DocumentRef::Id() const { return LastSegment(path_); }

CollectionRef DocumentRef::Collection(std::string_view id) const {
  if (!valid_ || !IsValidPathSegment(id)) return {};
  return CollectionRef(path_ + "/" + std::string(id), true);
}

}  // namespace platform
