// The decode workers: every chunk asked for arrives once with its own
// pixels (or its error), whatever the order threads finish in, and a queue
// destroyed with work outstanding frees what it made.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zstd.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/render/DecodeQueue.h"

namespace tav {
namespace {
namespace fs = std::filesystem;

class DecodeQueueTest : public ::testing::Test {
 protected:
  static constexpr int kChunks = 40;
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tavrelo-decode-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    file_ = (dir_ / "sprites.pack").string();
    std::ofstream out(file_, std::ios::binary);
    uint64_t offset = 0;
    for (int i = 0; i < kChunks; ++i) {
      const int w = 16 + i, h = 9;
      std::vector<uint32_t> px(static_cast<size_t>(w * h), 0xff000000u | static_cast<uint32_t>(i));
      std::string z(ZSTD_compressBound(px.size() * 4), '\0');
      z.resize(ZSTD_compress(z.data(), z.size(), px.data(), px.size() * 4, 1));
      out.write(z.data(), static_cast<std::streamsize>(z.size()));
      chunks_.push_back({file_, offset, z.size(), w, h});
      offset += z.size();
    }
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  std::string file_;
  std::vector<PackChunk> chunks_;
};

TEST_F(DecodeQueueTest, EveryChunkArrivesOnceWithItsPixelsOrItsError) {
  DecodeQueue q(3);
  for (int i = 0; i < kChunks; ++i) q.Submit(i, 7, chunks_[static_cast<size_t>(i)]);
  PackChunk broken = chunks_[0];
  broken.width += 1;  // not the size the frame holds
  q.Submit(kChunks, 7, broken);
  EXPECT_EQ(q.pending(), static_cast<size_t>(kChunks + 1));

  std::map<int, int> seen;
  std::string error;
  while (seen.size() < static_cast<size_t>(kChunks + 1)) {
    q.WaitIdle();
    for (DecodeQueue::Done& d : q.TakeFinished()) {
      ++seen[d.id];
      EXPECT_EQ(d.version, 7u);
      if (d.id == kChunks) {
        EXPECT_EQ(d.surface, nullptr);
        error = d.error;
        continue;
      }
      ASSERT_NE(d.surface, nullptr) << d.error;
      EXPECT_EQ(d.surface->w, 16 + d.id);
      // Every pixel is the chunk's: surfaces are not cleared before the
      // decode, so a pixel it skipped would show leftover memory.
      int wrong = 0;
      for (int y = 0; y < d.surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(d.surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * d.surface->pitch);
        for (int x = 0; x < d.surface->w; ++x) wrong += row[x] != (0xff000000u | static_cast<uint32_t>(d.id));
      }
      EXPECT_EQ(wrong, 0) << "chunk " << d.id;
      DecodeQueue::FreeSurface(d.surface);
    }
  }
  for (const auto& [id, n] : seen) EXPECT_EQ(n, 1) << "chunk " << id;
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(q.pending(), 0u);
}

TEST_F(DecodeQueueTest, DestroyedWithWorkOutstanding) {
  for (int round = 0; round < 5; ++round) {
    DecodeQueue q(2);
    for (int i = 0; i < kChunks; ++i) q.Submit(i, 1, chunks_[static_cast<size_t>(i)]);
    if (round % 2) q.WaitIdle();  // finished, never taken: freed by the queue
  }
}

// Prefetches are decoded by one worker of their own, newest batch first and
// each batch in its order; the demand workers never take one (a second
// thread taking prefetches would break the order).
TEST_F(DecodeQueueTest, PrefetchesGoNewestBatchFirstEachInItsOrderBehindDemands) {
  DecodeQueue q(2);
  std::vector<DecodeQueue::Request> older, newer;
  for (int i = 0; i < 10; ++i) older.push_back({i, 1, chunks_[static_cast<size_t>(i)]});
  for (int i = 10; i < 20; ++i) newer.push_back({i, 1, chunks_[static_cast<size_t>(i)]});
  q.Prefetch(older);
  q.Prefetch(newer);
  q.WaitIdle();
  std::vector<int> order;
  for (DecodeQueue::Done& d : q.TakeFinished()) {
    order.push_back(d.id);
    DecodeQueue::FreeSurface(d.surface);
  }
  ASSERT_EQ(order.size(), 20u);
  // The worker may have taken the first few of the older batch before the
  // newer one came.
  size_t k = 0;
  while (k < order.size() && order[k] < 10) ++k;
  std::vector<int> expected;
  for (int i = 0; i < static_cast<int>(k); ++i) expected.push_back(i);
  for (int i = 10; i < 20; ++i) expected.push_back(i);
  for (int i = static_cast<int>(k); i < 10; ++i) expected.push_back(i);
  EXPECT_EQ(order, expected);
}

TEST_F(DecodeQueueTest, AQueuedPrefetchAFrameNeedsBecomesADemandAndIsWaitedFor) {
  DecodeQueue q(1);
  std::vector<DecodeQueue::Request> batch;
  for (int i = 0; i < kChunks; ++i) batch.push_back({i, 1, chunks_[static_cast<size_t>(i)]});
  q.Prefetch(batch);
  // The last of the batch: still queued behind 39 others, unless the machine
  // raced through them (then it is running or done, and Demand says so).
  const bool found = q.Demand(kChunks - 1, 1);
  EXPECT_FALSE(q.Demand(kChunks + 5, 1)) << "never asked for";
  q.WaitDemands();
  bool done = false;
  for (DecodeQueue::Done& d : q.TakeFinished()) {
    done = done || d.id == kChunks - 1;
    DecodeQueue::FreeSurface(d.surface);
  }
  if (found) {
    EXPECT_TRUE(done) << "WaitDemands returned before the demanded chunk was decoded";
  }
  q.WaitIdle();
  for (DecodeQueue::Done& d : q.TakeFinished()) DecodeQueue::FreeSurface(d.surface);
  EXPECT_EQ(q.pending(), 0u);
}

}  // namespace
}  // namespace tav
