// The caller of the SOAP call the main thread is composing, as the endpoint's guard names it (the console: its
// session's login), for the journal lines of the ports; empty outside a call or when the endpoint names none.
// Main thread only.
#pragma once

#include <string>

namespace korvo {

const std::string& AppelantSoapCourant();

// Names the caller for its lifetime; the previous one is back afterwards.
class TPorteeAppelantSoap {
 public:
  explicit TPorteeAppelantSoap(std::string aAppelant);
  ~TPorteeAppelantSoap();
  TPorteeAppelantSoap(const TPorteeAppelantSoap&) = delete;
  TPorteeAppelantSoap& operator=(const TPorteeAppelantSoap&) = delete;

 private:
  std::string FPrecedent;
};

}  // namespace korvo
