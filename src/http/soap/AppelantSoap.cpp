#include "http/soap/AppelantSoap.h"

#include <utility>

#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {
std::string& Appelant() {
  static std::string appelant;
  return appelant;
}
}  // namespace

const std::string& AppelantSoapCourant() {
  plateforme::VerifierThreadPrincipal();
  return Appelant();
}

TPorteeAppelantSoap::TPorteeAppelantSoap(std::string aAppelant) {
  plateforme::VerifierThreadPrincipal();
  FPrecedent = std::exchange(Appelant(), std::move(aAppelant));
}

TPorteeAppelantSoap::~TPorteeAppelantSoap() { Appelant() = std::move(FPrecedent); }

}  // namespace korvo
