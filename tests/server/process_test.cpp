// The built velquor-server as a player's game meets it: started on a free loopback port,
// spoken to over HTTP, stopped with SIGTERM.
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "server_fixture.h"
#include "support/support.h"

// Passed to posix_spawn so the server runs with the test's environment.
extern char** environ;

namespace vq::server::test {
namespace {

std::string serverBinary() {
  return vq::test::buildDir() + "/velquor-server";
}

// pid -1 marks a child that did not start; out and err are the read ends of its stdout and stderr
// pipes.
struct Child {
  pid_t pid = -1;
  FILE* out = nullptr;
  FILE* err = nullptr;
};

// Runs the server with args after argv[0], its stdout and stderr going into two pipes.
Child spawn(const std::vector<std::string>& args) {
  int out[2], err[2];
  // On a pipe failure an empty Child comes back, whose pid -1 fails the callers' ASSERT_GT.
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, descriptors 1 and 2 become the write ends, and the read ends are closed there.
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  std::vector<char*> argv;
  std::string binary = serverBinary();
  argv.push_back(binary.data());
  // argv needs char*, so the arguments are copied into strings that live until posix_spawn has
  // returned.
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  Child c;
  if (posix_spawn(&c.pid, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write ends, so reading reaches end of file once the child's own copies
  // close.
  close(out[1]);
  close(err[1]);
  c.out = fdopen(out[0], "r");
  c.err = fdopen(err[0], "r");
  return c;
}

std::string readAll(FILE* f) {
  std::string text;
  char buf[4096];
  // Stops at end of file or a read error.
  for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  return text;
}

int finish(Child& c) {
  int status = 0;
  waitpid(c.pid, &status, 0);
  fclose(c.out);
  fclose(c.err);
  // A death by signal is reported as 128 plus the signal number, as shells do, so it can never
  // read as 0; SIGTERM would give 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ServerProgram, HelpVersionAndBadOptions) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    const char* says;  // on stdout when ok, on stderr otherwise
  };
  const Case cases[] = {
      {{"--help"}, true, "--rate-limit"},
      {{"--version"}, true, "velquor-server "},
      {{"--port", "70000"}, false, "bad port"},
      {{"--rate-limit", "-1"}, false, "bad rate limit"},
      {{"--frobnicate"}, false, "--help"},
      {{"stray"}, false, "unexpected argument"},
      {{"--db", "/nonexistent-dir/x/y.db", "--port", "0"}, false, "cannot open the database"},
  };
  // Each case runs the server once and reads all of stdout, then all of stderr, before waiting for
  // it.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.args[0]);
    Child c = spawn(k.args);
    ASSERT_GT(c.pid, 0);
    std::string out = readAll(c.out), err = readAll(c.err);
    int code = finish(c);
    // A good option must exit 0 with its text on stdout and nothing on stderr; a bad one must exit
    // non-zero and name the problem on stderr.
    if (k.ok) {
      EXPECT_EQ(code, 0);
      EXPECT_NE(out.find(k.says), std::string::npos) << out;
      EXPECT_EQ(err, "");
    } else {
      EXPECT_NE(code, 0);
      EXPECT_NE(err.find(k.says), std::string::npos) << err;
    }
  }
}

using ServerProcess = ServerTest;

TEST_P(ServerProcess, ServesTheThreeProgramsOverHttp) {
  store.reset();  // the child process opens the database itself
  // Port 0 lets the server pick a free port, which it reports in its first stdout line.
  Child c = spawn({"--port", "0", "--db", dbArgument(), "--rate-limit", "0"});
  ASSERT_GT(c.pid, 0);
  char line[256] = {};
  ASSERT_TRUE(fgets(line, sizeof line, c.out)) << readAll(c.err);
  std::string first = line;
  ASSERT_EQ(first.rfind("listening on 127.0.0.1:", 0), 0u) << first;
  const int port = std::stoi(first.substr(first.rfind(':') + 1));
  ASSERT_GT(port, 0);

  httplib::Client http("127.0.0.1", port);
  // The timeouts keep a hung server from stalling the test.
  http.set_connection_timeout(5, 0);
  http.set_read_timeout(5, 0);
  const std::vector<std::string> fields = scoreFields("アリス", 1, 1234);
  auto r = http.Post("/vq2/vq_rank.exe?write&5", recordBody(fields),
                     "application/x-www-form-urlencoded");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200) << r->body;
  EXPECT_EQ(r->body, encode_text(record_text(fields)));
  r = http.Get("/vq2/vq_rank.exe?read&5");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, encode_text(record_text(fields)));

  r = http.Post("/vq2/vq_sensi.exe?write&1", recordBody(warriorFields("アリス", 1, "ボルト")),
                "application/x-www-form-urlencoded");
  ASSERT_TRUE(r);
  EXPECT_EQ(nth_piece(r->body, ",", 0), "1");
  r = http.Get("/vq2/vq_sensi.exe?change&1&1&1&0&");
  ASSERT_TRUE(r);
  EXPECT_EQ(nth_piece(r->body, ",", 2), "1");

  const ChatPost p = chatPost("アリス", "a.b");
  r = http.Post("/vq2/chat/vq_chat.exe?write&1", chatBody(p), "application/x-www-form-urlencoded");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, chat_line(p));

  // Board 0 and paths outside the three programs both answer 404.
  r = http.Get("/vq2/vq_rank.exe?read&0");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 404);
  r = http.Get("/index.html");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 404);
  std::string big;
  while (big.size() <= kMaxBodyBytes) big += "%41";
  r = http.Post("/vq2/vq_rank.exe?write&5", big, "application/x-www-form-urlencoded");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 413);

  // SIGTERM must end the server with exit status 0.
  kill(c.pid, SIGTERM);
  EXPECT_EQ(finish(c), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerProcess,
                         testing::Values(Backend::Sqlite, Backend::Postgres), backendName);

}  // namespace
}  // namespace vq::server::test
