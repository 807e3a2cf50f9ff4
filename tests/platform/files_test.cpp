/*
 * Exercises the byte buffer, whole-file reads and writes, and the INI store against a real
 * directory on disk. The fixture gives a test an empty directory, and path() turns a bare name
 * into a full path inside it. Buffer and INI tests save, load again and compare, while the write
 * tests set up obstacles first and then look at what is left on disk. Refusals are expected as a
 * false or empty result, so the checks that follow a failed call still run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/buffer.h"
#include "platform/files.h"
#include "platform/ini.h"

using namespace platform;

namespace {

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep test processes that run at the same time
    // out of each other's files.
    dir = std::filesystem::temp_directory_path() /
          ("files_test_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A killed run never reaches TearDown, and process ids get reused, so leftovers under the same
    // name are cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::filesystem::path dir;
};

TEST_F(TempDir, BufferRoundTripsLittleEndianValuesAndText) {
  Buffer out;
  out.writeU8(0xAB);
  out.writeU32(0x01020304);
  out.writeS32(-2);
  out.writeString("Pelloq niño");
  out.writeString("");
  ASSERT_TRUE(out.save(path("b.bin")));
  auto in = Buffer::load(path("b.bin"));
  ASSERT_TRUE(in);
  // Byte 0 is the U8, so byte 1 is the first of the U32, and there the lowest byte of 0x01020304
  // comes first.
  EXPECT_EQ(in->bytes()[1], 0x04);  // little-endian
  EXPECT_EQ(in->readU8(), 0xAB);
  EXPECT_EQ(in->readU32(), 0x01020304u);
  EXPECT_EQ(in->readS32(), -2);
  EXPECT_EQ(in->readString(), "Pelloq niño");
  EXPECT_EQ(in->readString(), "");
  EXPECT_TRUE(in->atEnd());
  // A read past the end gives an empty result, which a caller can tell from a stored 0.
  EXPECT_FALSE(in->readU8());
}

TEST(Buffer, TruncatedReadsFailWithoutMoving) {
  Buffer c(std::vector<uint8_t>{1, 2, 3});
  EXPECT_FALSE(c.readU32());
  EXPECT_EQ(c.tell(), 0u);
  // The failed four-byte read consumed nothing, so the first of the three bytes is still next.
  EXPECT_EQ(c.readU8(), 1);
  Buffer text(std::vector<uint8_t>{'n', 'o', ' ', 'e', 'n', 'd'});
  EXPECT_FALSE(text.readString());  // no terminating zero
  EXPECT_EQ(text.tell(), 0u);
  Buffer empty;
  EXPECT_FALSE(empty.readS32());
  EXPECT_FALSE(empty.readString());
}

TEST_F(TempDir, AtomicWriteKeepsTheOldFileWhenTheWriteFails) {
  std::string target = path("version3.sav");
  ASSERT_TRUE(writeFileAtomic(target, "old contents"));
  // A directory where the temporary file must go makes the write fail before the rename.
  std::filesystem::create_directory(target + ".tmp");
  EXPECT_FALSE(writeFileAtomic(target, "new contents"));
  EXPECT_EQ(readFile(target), "old contents");
  std::filesystem::remove(target + ".tmp");
  EXPECT_TRUE(writeFileAtomic(target, "new contents"));
  EXPECT_EQ(readFile(target), "new contents");
  EXPECT_FALSE(fileExists(target + ".tmp"));
  // Missing parent directories make the write fail; they are not created on the way.
  EXPECT_FALSE(writeFileAtomic(path("missing/dir/file"), "x"));
}

// A write replaces nothing but a regular file, and a link to one writes the file it leads to.
TEST_F(TempDir, AtomicWriteLeavesWhatIsNoRegularFileAsItWas) {
  namespace fs = std::filesystem;
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/null", dir / "to_device");
  fs::create_symlink(dir / "pipe", dir / "to_pipe");
  fs::create_symlink(dir / "nothing", dir / "to_nothing");
  fs::create_directory(dir / "folder");
  for (const char* name : {"pipe", "to_device", "to_pipe", "to_nothing", "folder"}) {
    // writablePath answers without writing, and for these names it must agree with what
    // writeFileAtomic then does.
    EXPECT_FALSE(writablePath(path(name))) << name;
    EXPECT_FALSE(writeFileAtomic(path(name), "x")) << name;
  }
  // symlink_status looks at the entry itself and does not follow links, so a pipe or link replaced
  // by a regular file would show here.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "pipe")));
  EXPECT_EQ(fs::read_symlink(dir / "to_device"), "/dev/null");
  EXPECT_EQ(fs::read_symlink(dir / "to_pipe"), dir / "pipe");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "to_nothing")));
  // Writing through a dangling link must not create the file it names.
  EXPECT_FALSE(fs::exists(dir / "nothing"));
  EXPECT_TRUE(fs::is_directory(dir / "folder"));

  ASSERT_TRUE(writeFileAtomic(path("target"), "old"));
  fs::create_symlink(dir / "target", dir / "to_file");
  EXPECT_TRUE(writablePath(path("to_file")));
  EXPECT_TRUE(writeFileAtomic(path("to_file"), "new"));
  // Renaming over the link itself would turn it into a plain file and leave the target with "old";
  // the link must survive and the target change.
  EXPECT_EQ(fs::read_symlink(dir / "to_file"), dir / "target");
  EXPECT_EQ(readFile(path("target")), "new");
  EXPECT_TRUE(writablePath(path("not_yet")));
}

TEST_F(TempDir, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryOne) {
  ASSERT_TRUE(writeFileAtomic(path("version3.sav"), "old contents"));
  // The count is how many of the coming writes fail: with 1, the next write fails and the one
  // after it succeeds.
  failNextWritesForTest(1);
  EXPECT_FALSE(writeFileAtomic(path("version3.sav"), "new contents"));
  EXPECT_EQ(readFile(path("version3.sav")), "old contents");
  EXPECT_FALSE(std::filesystem::exists(path("version3.sav.tmp")));
  EXPECT_TRUE(writeFileAtomic(path("version3.sav"), "new contents")) << "only the next write failed";
  EXPECT_EQ(readFile(path("version3.sav")), "new contents");
}

// Only a regular file is read, and only up to its bound: a named pipe would wait for a writer,
// a device such as /dev/zero never ends.
TEST_F(TempDir, ReadTakesOnlyARegularFileWithinItsBound) {
  namespace fs = std::filesystem;
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "to_zero");
  fs::create_directory(dir / "folder");
  std::ofstream(path("ten")) << "0123456789";
  struct Case {
    std::string name;
    size_t bound;
    std::optional<std::string> read;
    std::string why;
  };
  // The file "ten" holds exactly ten bytes, so a bound of 9 refuses it whole, with no shortened
  // text returned, and a bound of 10 still accepts it. A successful read leaves the reason empty.
  const Case cases[] = {
      {"pipe", kReadLimit, std::nullopt, "not a regular file"},
      {"to_zero", kReadLimit, std::nullopt, "not a regular file"},
      {"folder", kReadLimit, std::nullopt, "a directory"},
      {"absent", kReadLimit, std::nullopt, "No such file or directory"},
      {"ten", 9, std::nullopt, "larger than 9 bytes"},
      {"ten", 10, "0123456789", ""},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(readFile(path(c.name), c.bound, &why), c.read) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
  }
  // INI loading has to keep the same rule, or it would hang on the pipe and never finish on the
  // device.
  EXPECT_FALSE(IniFile::load(path("pipe")));
  EXPECT_FALSE(IniFile::load(path("to_zero")));
}

TEST_F(TempDir, IniRoundTripAndDamage) {
  IniFile ini;
  ini.writeString("Config", "LANG", "ESP");
  ini.writeReal("Config", "VOL", 0.5);
  ASSERT_TRUE(ini.save(path("config.ini")));
  auto back = IniFile::load(path("config.ini"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->readString("Config", "LANG", ""), "ESP");
  EXPECT_DOUBLE_EQ(back->readReal("Config", "VOL", 0), 0.5);
  // A missing key and a missing section both fall back to the caller's default.
  EXPECT_EQ(back->readString("Config", "MISSING", "dflt"), "dflt");
  EXPECT_EQ(back->readString("Other", "LANG", "dflt"), "dflt");
  EXPECT_EQ(back->malformedLines(), 0);

  // The first header lacks its bracket and a line of junk follows, yet parsing goes on: the
  // well-formed section after them supplies PRT, not the earlier ENG.
  IniFile damaged = IniFile::parse("[Config\nLANG=\"ENG\"\n\x01\x02garbage\n[Config]\nLANG=PRT\n");
  EXPECT_GT(damaged.malformedLines(), 0);
  EXPECT_EQ(damaged.readString("Config", "LANG", ""), "PRT");
  EXPECT_FALSE(IniFile::load(path("absent.ini")));
}

}  // namespace
