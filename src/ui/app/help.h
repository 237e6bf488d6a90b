#pragma once

#include <QString>
#include <string>

class QWidget;

namespace kavro {

struct AnalysisState;

inline constexpr char kContentsTopic[] = "HLP_CONTENTS";

// The page file of a topic: ".htm" appended unless the topic already ends in an extension
// beginning with ".htm" (in any case), which it then keeps as written.
QString HelpTopicFile(const std::string& topic);

// The resource path of a topic's page in a help set ("ZOMRA32E", "ZOMRA32G"): a page missing
// from the set is taken from the English set, a missing topic gives the contents page.
QString HelpPagePath(const std::string& helpFileBase, const std::string& topic);

// Shows a topic of the state's help set in the help window over parent, opening that window
// once and bringing it forward on later requests. Never waits and reports nothing.
void GetHelp(const std::string& topic, const AnalysisState& state, QWidget* parent);

}  // namespace kavro
