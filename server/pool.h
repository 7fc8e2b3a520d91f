#pragma once
// A small pool of database connections shared by the HTTP workers. At most `limit` are open
// at once; a worker that finds none free waits for one, so a burst of requests never opens
// more connections than the database is told to expect.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vq::server {

template <typename Connection>
class Pool {
 public:
  Pool(size_t limit, std::function<std::unique_ptr<Connection>()> open)
      : limit_(limit), open_(std::move(open)) {}

  std::unique_ptr<Connection> take() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !idle_.empty() || open_count_ < limit_; });
    if (!idle_.empty()) {
      auto c = std::move(idle_.back());
      idle_.pop_back();
      return c;
    }
    ++open_count_;
    lock.unlock();
    try {
      return open_();
    } catch (...) {
      lost();
      throw;
    }
  }
  // Back into the pool after a clean transaction.
  void give(std::unique_ptr<Connection> c) {
    {
      std::lock_guard lock(mutex_);
      idle_.push_back(std::move(c));
    }
    freed_.notify_one();
  }
  // A connection that was closed instead of given back (its state was unknown).
  void lost() {
    {
      std::lock_guard lock(mutex_);
      --open_count_;
    }
    freed_.notify_one();
  }

 private:
  size_t limit_;
  std::function<std::unique_ptr<Connection>()> open_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<Connection>> idle_;
  size_t open_count_ = 0;
};

// Connections each server process keeps at most, per database.
inline constexpr size_t kMaxConnections = 16;

}  // namespace vq::server

namespace vq::server {

// One connection borrowed for one transaction: given back by keep(), closed otherwise (an
// exception on the way out leaves it in a state nobody should reuse).
template <typename Connection>
class Lease {
 public:
  explicit Lease(Pool<Connection>& pool) : pool_(pool), c_(pool.take()) {}
  ~Lease() {
    if (c_) {
      c_.reset();
      pool_.lost();
    }
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  Connection& operator*() { return *c_; }
  Connection* operator->() { return c_.get(); }
  void keep() { pool_.give(std::move(c_)); }

 private:
  Pool<Connection>& pool_;
  std::unique_ptr<Connection> c_;
};

}  // namespace vq::server
