// TEvenementICS: a message of the network library, for the ICS trace.
#pragma once

#include <string>

#include "http/EvenementHttp.h"

namespace korvo {

class TEvenementICS : public TEvenementHttp {
  KORVO_CLASSE(TEvenementICS, TEvenementHttp)
 public:
  explicit TEvenementICS(std::string AMessage) : TEvenementHttp(GEH_LogICS), FMessage(std::move(AMessage)) {}
  const std::string& GetMessage() const { return FMessage; }

 private:
  std::string FMessage;
};

}  // namespace korvo
