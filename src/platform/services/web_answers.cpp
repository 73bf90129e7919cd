/*
 * Keeps one scripted answer per exact address: a second set replaces the first, and find's pointer
 * survives until clear erases it.
 */
#include "platform/services/web_answers.h"

namespace engine {

void WebAnswers::set(const std::string& url, Answer answer) {
  answers_[url] = std::move(answer);
}

void WebAnswers::clear(const std::string& url) {
  answers_.erase(url);
}

const WebAnswers::Answer* WebAnswers::find(const std::string& url) const {
  auto it = answers_.find(url);
  return it == answers_.end() ? nullptr : &it->second;
}

}  // namespace engine
