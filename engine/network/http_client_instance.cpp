// The shared HTTP client, on the director's main-thread queue. Kept apart from the client itself
// so that programs using their own queue (tests, tools) do not need the director.
#include <memory>

#include "engine/app/director.h"
#include "engine/network/http_client.h"

namespace engine {
namespace {

std::unique_ptr<HttpClient>& sharedClient() {
  static std::unique_ptr<HttpClient> client;
  return client;
}
HttpClient::Options& defaultOptions() {
  static HttpClient::Options options;
  return options;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  auto& client = sharedClient();
  if (!client) client = std::make_unique<HttpClient>(*Director::getInstance()->getMainThreadQueue(), defaultOptions());
  return client.get();
}

void HttpClient::destroyInstance() { sharedClient().reset(); }

void HttpClient::setDefaultOptions(const Options& options) { defaultOptions() = options; }

}  // namespace engine
