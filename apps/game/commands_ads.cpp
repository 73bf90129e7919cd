// Play-script commands and expectations of the ad services: force what they answer, count
// what they showed.
#include <optional>

#include "game/session.h"
#include "platform/core/value.h"
#include "platform/packages/ads/ads_module.h"

namespace play {

namespace {

// Compares the word with the engine's own name for each kind, so the accepted spellings follow
// adKindName. `kind` is written only on a match.
bool parseKind(const std::string& w, engine::AdKind& kind) {
  for (auto k : {engine::AdKind::Video, engine::AdKind::Interstitial, engine::AdKind::Rewarded})
    if (w == engine::adKindName(k)) {
      kind = k;
      return true;
    }
  return false;
}

bool parseResult(const std::string& w, engine::ShowResult& result) {
  for (auto r :
       {engine::ShowResult::Finished, engine::ShowResult::Skipped, engine::ShowResult::Failed})
    if (w == engine::showResultName(r)) {
      result = r;
      return true;
    }
  return false;
}

constexpr const char* kCommandUsage =
    "ads video|interstitial|rewarded ready|unready|auto | ads result finished|skipped|failed";
constexpr const char* kConditionUsage =
    "ads video|interstitial|rewarded shown OP N | ads banners visible OP N";

Outcome adsCommand(Session& s, const ScriptLine& l) {
  auto* ads = s.engine().module<engine::AdsModule>();
  if (!ads) return Outcome::error("the ad services are not installed");
  engine::ShowResult result;
  // `result` is tried before the kinds. With an unknown result word the test fails, `result` is
  // then no ad kind either, and the line ends in the usage error below.
  if (l.words[1] == "result" && parseResult(l.words[2], result)) {
    ads->setResult(result);
    return Outcome::ok();
  }
  engine::AdKind kind;
  if (!parseKind(l.words[1], kind)) return Outcome::error(std::string("usage: ") + kCommandUsage);
  // ready and unready pass a fixed answer to force, while auto passes an empty optional in place
  // of a yes or no.
  const std::string& state = l.words[2];
  if (state == "ready")
    ads->force(kind, true);
  else if (state == "unready")
    ads->force(kind, false);
  else if (state == "auto")
    ads->force(kind, std::nullopt);
  else
    return Outcome::error(std::string("usage: ") + kCommandUsage);
  return Outcome::ok();
}

Check adsCondition(Session& s, const std::vector<std::string>& a) {
  auto* ads = s.engine().module<engine::AdsModule>();
  if (!ads) return {false, "", "the ad services are not installed"};
  std::int64_t count = 0;
  engine::AdKind kind;
  // The name of the condition is not part of `a`: `ads video shown OP 2` arrives as video, shown,
  // OP, 2. The count is chosen from the first two words, the comparison from the last two.
  if (a[0] == "banners" && a[1] == "visible")
    count = ads->visibleBanners();
  else if (parseKind(a[0], kind) && a[1] == "shown")
    count = ads->shown(kind);
  else
    return {false, "", std::string("usage: ") + kConditionUsage};
  engine::CompareOp op;
  if (!engine::parseCompareOp(a[2], op)) return {false, "", "unknown comparison " + a[2]};
  std::string err;
  const bool holds = engine::compareValues(engine::Value{count}, op, a[3], 0, err);
  // A failed comparison reports through `err`, so `holds` means something only once `err` is known
  // to be empty.
  if (!err.empty()) return {false, "", err};
  return {holds, std::to_string(count)};
}

}  // namespace

void addAdsLanguage(Language& lang) {
  // The word counts of a command include its own name, those of a condition do not. The handlers
  // index up to words[2] and a[3] without a size check, so the minimums here must not drop below 3
  // and 4.
  lang.commands["ads"] = {adsCommand, 3, 3, kCommandUsage};
  lang.conditions["ads"] = {adsCondition, 4, 4, kConditionUsage};
}

}  // namespace play
