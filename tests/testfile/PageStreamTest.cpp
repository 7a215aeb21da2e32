// The stream libmdb reads its pages through: a page read is one call to the page store, and
// seeks and short ends behave as on a file.
#include "PageStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#if defined(__GLIBC__)

namespace {

constexpr std::size_t Page = 4096;

// An in-memory page store that counts its calls. A read is clamped to the bytes left: offset 12188
// with count 4096 over 12288 bytes copies and returns 100, and at or past the end it returns 0.
struct CountedBytes {
    std::vector<char> bytes;
    int calls = 0;
    ReadBytesAt reader() {
        return [this](qint64 offset, char* into, qint64 count) -> qint64 {
            ++calls;
            const qint64 size = static_cast<qint64>(bytes.size());
            const qint64 part = std::max<qint64>(0, std::min(count, size - offset));
            std::memcpy(into, bytes.data() + offset, static_cast<std::size_t>(part));
            return part;
        };
    }
};

// Each byte is i / Page + 'a', so pages 0, 1 and 2 are filled with 'a', 'b' and 'c', and any byte
// names its page.
CountedBytes threePages() {
    CountedBytes file;
    for (std::size_t i = 0; i < 3 * Page; ++i) file.bytes.push_back(static_cast<char>(i / Page + 'a'));
    return file;
}

TEST(PageStreamTest, ReadsAPageInOneCallWhereverItIsSoughtTo) {
    CountedBytes file = threePages();
    std::FILE* stream = openPageStream(file.reader(), static_cast<qint64>(file.bytes.size()), Page);
    ASSERT_NE(stream, nullptr);
    std::vector<char> page(Page);
    // Pages are sought out of order, backwards included. The count is reset before each page, so
    // each page must cost exactly one call to the store.
    for (const long at : {2L, 0L, 1L}) {
        file.calls = 0;
        ASSERT_EQ(std::fseek(stream, at * static_cast<long>(Page), SEEK_SET), 0);
        ASSERT_EQ(std::fread(page.data(), 1, Page, stream), Page);
        EXPECT_EQ(file.calls, 1) << "page " << at;
        EXPECT_EQ(page.front(), 'a' + at);
        EXPECT_EQ(page.back(), 'a' + at);
    }
    std::fclose(stream);
}

TEST(PageStreamTest, EndsWhereTheBytesEndAndReportsAFailedRead) {
    CountedBytes file = threePages();
    std::FILE* stream = openPageStream(file.reader(), static_cast<qint64>(file.bytes.size()), Page);
    ASSERT_NE(stream, nullptr);
    // Seeking to 100 bytes before the end leaves only those 100 to read, and the short read must
    // set end-of-file.
    ASSERT_EQ(std::fseek(stream, -100, SEEK_END), 0);
    std::vector<char> page(Page);
    EXPECT_EQ(std::fread(page.data(), 1, Page, stream), 100u);
    EXPECT_TRUE(std::feof(stream));
    std::fclose(stream);

    // A reader returning -1 makes the read fail: fread gives 0 items and the error flag is set,
    // not only end-of-file.
    std::FILE* failing = openPageStream([](qint64, char*, qint64) -> qint64 { return -1; }, 3 * Page, Page);
    ASSERT_NE(failing, nullptr);
    EXPECT_EQ(std::fread(page.data(), 1, Page, failing), 0u);
    EXPECT_TRUE(std::ferror(failing));
    std::fclose(failing);
}

}  // namespace

#endif
