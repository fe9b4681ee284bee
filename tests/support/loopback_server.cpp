/*
 * Answers HTTP requests on a loopback port from one background thread, one connection at a time.
 * The constructor binds, listens and starts that thread, which reads a request, records it, looks
 * its reply up by path and sends it. The test's own thread registers replies and copies requests
 * out under the same mutex.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

namespace Engine {
namespace {

bool ReceiveMore(int connection, std::string& received) {
  char buffer[4096];
  const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
  if (count > 0) received.append(buffer, count);
  return count > 0;
}

// Bytes that arrive behind the blank line in the same read already belong to the body. A
// connection that closes before the blank line gives a request with all fields empty.
LoopbackServer::Request Receive(int connection) {
  constexpr std::string_view kBlankLine = "\r\n\r\n";
  constexpr std::string_view kLength = "Content-Length: ";
  LoopbackServer::Request request;
  std::string received;
  while (received.find(kBlankLine) == std::string::npos) {
    if (!ReceiveMore(connection, received)) return request;
  }
  request.headers = received.substr(0, received.find(kBlankLine) + kBlankLine.size());
  request.body = received.substr(request.headers.size());
  std::istringstream(request.headers) >> request.method >> request.path;

  const size_t lengthAt = request.headers.find(kLength);
  // Without the header the length is 0, so a plain GET is complete at its blank line.
  const size_t length =
      lengthAt == std::string::npos ? 0 : std::stoul(request.headers.substr(lengthAt + kLength.size()));
  while (request.body.size() < length && ReceiveMore(connection, request.body)) continue;
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The address names port 0, so the system picks a free port, and getsockname writes it back into
  // the address.
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error(fmt::format("cannot listen on loopback: {}", std::strerror(errno)));
  }
  port_ = ntohs(address.sin_port);
  setenv("no_proxy", "127.0.0.1", 1);
  thread_ = std::thread(&LoopbackServer::AcceptConnections, this);
}

LoopbackServer::~LoopbackServer() {
  // On Linux this wakes the blocked accept with an error, which ends the loop. The descriptor is
  // closed only after the join, so the thread cannot meet its number in another use.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(mutex_);
  replies_[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void LoopbackServer::AcceptConnections() {
  std::vector<int> hanging;
  for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
    const Reply reply = ReplyTo(Receive(connection));
    if (reply.hang) {
      hanging.push_back(connection);
      continue;
    }
    const std::string text = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                         reply.status, reply.body.size(), reply.headers, reply.body);
    // With this flag a client that has already gone gives an error here, not a SIGPIPE that would
    // end the test program.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    close(connection);
  }
  for (const int connection : hanging) close(connection);
}

LoopbackServer::Reply LoopbackServer::ReplyTo(Request request) {
  const std::scoped_lock lock(mutex_);
  const auto reply = replies_.find(request.path);
  // The lookup comes first because the move empties the path. Recording happens before the reply
  // is sent, so a client that has its answer finds its request in Requests().
  requests_.push_back(std::move(request));
  return reply == replies_.end() ? Reply{.status = 404} : reply->second;
}

}  // namespace Engine
