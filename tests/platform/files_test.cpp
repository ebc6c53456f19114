// The working folder: paths, existence and deletion, atomic writes and the
// stale temporary files of a name.
#include "platform/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.hpp"

namespace tv {
namespace {

using test::TempFolder;

TEST(Files, WorkingFolderPathsExistenceAndDeletion) {
  TempFolder dir;
  EXPECT_EQ(workPath("a/b.ini"), dir.file("a/b.ini"));
  EXPECT_EQ(workPath("/abs/c.ini"), "/abs/c.ini");
  EXPECT_FALSE(fileExists("a/b.ini"));
  ASSERT_TRUE(writeFileAtomic("a/b.ini", "data"));  // makes the missing folder
  EXPECT_TRUE(fileExists("a/b.ini"));
  EXPECT_TRUE(fileExists(dir.file("a/b.ini")));
  EXPECT_FALSE(fileExists("a"));  // a folder is not a file
  EXPECT_EQ(dir.read("a/b.ini"), "data");
  EXPECT_EQ(dir.listing("a"), "b.ini ");
  EXPECT_FALSE(deleteFile("a"));
  EXPECT_TRUE(deleteFile("a/b.ini"));
  EXPECT_FALSE(deleteFile("a/b.ini"));
  EXPECT_FALSE(fileExists("a/b.ini"));
}

TEST(Files, AtomicWriteReplacesAndKeepsTheFileMode) {
  TempFolder dir;
  dir.write("f.txt", "old");
  std::filesystem::permissions(dir.path() / "f.txt", std::filesystem::perms(0640));
  ASSERT_TRUE(writeFileAtomic("f.txt", "new contents"));
  EXPECT_EQ(dir.read("f.txt"), "new contents");
  EXPECT_EQ(std::filesystem::status(dir.path() / "f.txt").permissions(),
            std::filesystem::perms(0640));
  // A folder standing at the target: the write fails and nothing is left over.
  std::filesystem::create_directory(dir.path() / "d");
  EXPECT_FALSE(writeFileAtomic("d", "x"));
  EXPECT_EQ(dir.listing(), "d f.txt ");
}

// Only the temporary files of writes of the named file, in the working
// folder: its name, ".tmp." and six letters or digits.
TEST(Files, StaleTemporaryFilesOfOneName) {
  TempFolder outside;
  TempFolder dir;  // the working folder
  outside.write("target", "kept");
  for (const char* name :
       {"savedata2.ini", "savedata2.ini.tmp.AbC123", "savedata2.ini.tmp.zz9ZZ9",
        "savedata2.ini.tmp.abc", "savedata2.ini.tmp.AbC12$", "savedata2.ini.tmp.AbC1234",
        "other.ini.tmp.AbC123", "xsavedata2.ini.tmp.AbC123", "sub/savedata2.ini.tmp.AbC123"})
    dir.write(name, "x");
  std::filesystem::create_directory(dir.path() / "savedata2.ini.tmp.Folder");
  std::filesystem::create_symlink(outside.path() / "target",
                                  dir.path() / "savedata2.ini.tmp.Link01");
  EXPECT_EQ(removeStaleTempFiles("savedata2.ini"), 2);
  EXPECT_EQ(dir.listing(),
            "other.ini.tmp.AbC123 savedata2.ini savedata2.ini.tmp.AbC12$ savedata2.ini.tmp.AbC1234 "
            "savedata2.ini.tmp.Folder savedata2.ini.tmp.Link01 savedata2.ini.tmp.abc sub "
            "xsavedata2.ini.tmp.AbC123 ");
  EXPECT_EQ(dir.listing("sub"), "savedata2.ini.tmp.AbC123 ");
  EXPECT_EQ(outside.read("target"), "kept");
  EXPECT_EQ(removeStaleTempFiles("../savedata2.ini"), 0);
}

}  // namespace
}  // namespace tv
