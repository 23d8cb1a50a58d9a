// The machine's HTTP configuration read back from the bytes of its settings tree: the URL reservations, the
// certificate bindings and the proxy. What a reader accepts is written again and read back equal; a reservation's
// rights read back the same after their canonical text. Malformed entries are skipped, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"
#include "platform/RegistrePlateforme.h"

namespace {

// The fuzzer's own machine folder, made at the first input.
const std::filesystem::path& Registre() {
  static const std::filesystem::path fichier = [] {
    std::string modele = (std::filesystem::temp_directory_path() / "korvo-fuzz-config-http-XXXXXX").string();
    if (!mkdtemp(modele.data())) std::abort();
    setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", modele.c_str(), 1);
    return korvo::plateforme::FichierRegistre(korvo::plateforme::TRacineRegistre::Machine);
  }();
  return fichier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  std::ofstream(Registre(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  const auto reservations = korvo::LireReservationsUrlMachine();
  if (korvo::AnalyserReservationsUrl(korvo::SerialiserReservationsUrl(reservations)) != reservations) __builtin_trap();
  for (const auto& r : reservations) {
    std::vector<korvo::TypeEntreeAclReservation> entrees, relues;
    if (!korvo::AnalyserAclReservation(r.Acl, entrees) ||
        !korvo::AnalyserAclReservation(korvo::TexteAclReservation(entrees), relues) || relues != entrees)
      __builtin_trap();
    korvo::TypePrefixeUrlReserve p;
    (void)korvo::DecomposerPrefixeUrl(r.PrefixeUrl, p);
  }
  const auto liaisons = korvo::LireLiaisonsCertificatsMachine();
  if (korvo::AnalyserLiaisonsCertificats(korvo::SerialiserLiaisonsCertificats(liaisons)) != liaisons) __builtin_trap();
  const korvo::TypeProxyHttpMachine proxy = korvo::LireProxyHttpMachine();
  if (proxy.TypeAcces == korvo::AccesProxyNomme && !korvo::ProxyHttpValide(proxy.Proxy)) __builtin_trap();
  return 0;
}
