/*
 * Checks the order of the ad log's text, its byte count and how a size cap drops old entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdEventLog.h"

namespace fw {
namespace {

TEST(AdEventLogTest, NewestEntryComesFirstBehindTheSeparator) {
    AdEventLog log;
    EXPECT_EQ(log.Text(), "");
    log.Add("first");
    EXPECT_EQ(log.Text(), "first");
    log.Add("second");
    log.Add("third");
    EXPECT_EQ(log.Text(), "third\n--------\nsecond\n--------\nfirst");
    EXPECT_EQ(log.Bytes(), log.Text().size());
}

TEST(AdEventLogTest, DropsTheOldestWholeEntriesBeyondTheCap) {
    // Three 4-byte entries and two 10-byte separators make 32 bytes.
    struct Case {
        std::size_t cap;
        std::string expected;
    };
    // The caps sit on the edges: 32 just holds three entries and 31 does not; 18 is 4 + 10 + 4,
    // just two entries, and 17 leaves one.
    const Case cases[] = {
        {32, "dddd\n--------\ncccc\n--------\nbbbb"},
        {31, "dddd\n--------\ncccc"},
        {18, "dddd\n--------\ncccc"},
        {17, "dddd"},
        {1, "dddd"},
    };
    for (const Case& c : cases) {
        AdEventLog log(c.cap);
        for (const char* entry : {"aaaa", "bbbb", "cccc", "dddd"}) {
            log.Add(entry);
            // The newest entry stays even above the cap, so for cap 1 the bound is its own 4
            // bytes.
            EXPECT_LE(log.Bytes(), std::max<std::size_t>(c.cap, 4)) << "cap " << c.cap;
            EXPECT_EQ(log.Bytes(), log.Text().size()) << "cap " << c.cap;
        }
        EXPECT_EQ(log.Text(), c.expected) << "cap " << c.cap;
    }
}

TEST(AdEventLogTest, KeepsANewestEntryLargerThanTheCapOnItsOwn) {
    AdEventLog log(16);
    log.Add("short");
    log.Add(std::string(40, 'x'));
    EXPECT_EQ(log.Text(), std::string(40, 'x'));
    // Keeping both would take 4 + 10 + 40 = 54 bytes against a cap of 16, so the large entry goes.
    log.Add("next");
    EXPECT_EQ(log.Text(), "next");
}

}  // namespace
}  // namespace fw
