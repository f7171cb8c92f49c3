#include "platform/cloud/document_path.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DocumentPath, BuildsCollectionAndDocumentPaths) {
  DocumentRef config = Collection("prod_server_data").Document("--server_config--");
  ASSERT_TRUE(config.IsValid());
  EXPECT_EQ(config.Path(), "prod_server_data/--server_config--");
  EXPECT_EQ(config.Id(), "--server_config--");
  DocumentRef nested = config.Collection("history").Document("1");
  EXPECT_EQ(nested.Path(), "prod_server_data/--server_config--/history/1");
  EXPECT_EQ(DocumentRef::FromPath("prod_notifications/uid-1"), Collection("prod_notifications").Document("uid-1"));
}

// A user id from outside must never reach another document.
TEST(DocumentPath, AnIdThatIsNotOneSegmentMakesTheReferenceInvalid) {
  const std::string tooLong(1501, 'a');
  const char* bad[] = {"", ".", "..", "a/b", "../other", "tab\there", "nul\x01"};
  for (const char* id : bad) {
    EXPECT_FALSE(Collection("prod_notifications").Document(id).IsValid()) << id;
    EXPECT_FALSE(Collection(id).IsValid()) << id;
  }
  EXPECT_FALSE(Collection("c").Document(tooLong).IsValid());
  EXPECT_TRUE(Collection("c").Document(std::string(1500, 'a')).IsValid());
  EXPECT_FALSE(Collection("bad/").Document("x").IsValid()) << "an invalid collection gives invalid documents";
  EXPECT_TRUE(Collection("c").Document("with space and ünïcode").IsValid());
}

TEST(DocumentPath, FromPathNeedsAnEvenNumberOfValidSegments) {
  struct Case {
    const char* path;
    bool valid;
  };
  const Case cases[] = {{"a/b", true},   {"a/b/c/d", true}, {"a", false}, {"a/b/c", false},   {"a//b", false},
                        {"/a/b", false}, {"a/b/", false},   {"", false},  {"a/../b/c", false}};
  for (const Case& c : cases) EXPECT_EQ(DocumentRef::FromPath(c.path).IsValid(), c.valid) << c.path;
}

}  // namespace
}  // namespace platform
