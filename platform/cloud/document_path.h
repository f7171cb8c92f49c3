// Where a document or collection lives in the cloud database:
// "collection/document", nested as "collection/document/collection/...".
// Ids often come from outside (a user id), so each segment is checked: an
// id that is empty, "." or "..", holds '/' or a control character, or is
// longer than 1500 bytes makes the reference invalid instead of reaching
// another document.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class DocumentRef;

class CollectionRef {
 public:
  CollectionRef() = default;

  bool IsValid() const { return valid_; }
  // The full path, e.g. "prod_notifications"; empty when invalid.
  const std::string& Path() const { return path_; }
  // The last segment.
  std::string Id() const;
  DocumentRef Document(std::string_view id) const;

  friend CollectionRef Collection(std::string_view id);

 private:
  friend class DocumentRef;
  CollectionRef(std::string path, bool valid) : path_(std::move(path)), valid_(valid) {}

  std::string path_;
  bool valid_ = false;
};

class DocumentRef {
 public:
  DocumentRef() = default;

  // A document path of an even number of valid segments, else invalid.
  static DocumentRef FromPath(std::string_view path);

  bool IsValid() const { return valid_; }
  const std::string& Path() const { return path_; }
  std::string Id() const;
  CollectionRef Collection(std::string_view id) const;

  friend bool operator==(const DocumentRef& a, const DocumentRef& b) {
    return a.valid_ == b.valid_ && a.path_ == b.path_;
  }

 private:
  friend class CollectionRef;
  DocumentRef(std::string path, bool valid) : path_(std::move(path)), valid_(valid) {}

  std::string path_;
  bool valid_ = false;
};

// A top-level collection.
CollectionRef Collection(std::string_view id);

// Whether `id` may be one segment of a path.
bool IsValidPathSegment(std::string_view id);

}  // namespace platform
