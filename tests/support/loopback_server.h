// A small HTTP server on 127.0.0.1, for tests of code that talks to a backend.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string headers;  // as received
    std::string body;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::string headers;  // each line ends with "\r\n"
    bool hang = false;    // keeps the connection open and never answers
  };

  LoopbackServer();
  ~LoopbackServer();

  // A path that is not served answers 404.
  void Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path = "") const;
  std::vector<Request> Requests() const;

 private:
  void AcceptConnections();
  Reply ReplyTo(Request request);

  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace Engine
