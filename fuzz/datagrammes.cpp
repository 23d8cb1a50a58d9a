// Discovery datagrams from arbitrary bytes: presence requests, presence signals and the host-information record,
// each read, written back and read again to the same bytes; then the bytes handed to a server's UDP side, whose
// answer is never longer than what it answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>

#include "Librairies/ReseauKorvo/DatagrammesPresence.h"
#include "Librairies/ReseauKorvo/ServeurUdp.h"

namespace {

using namespace korvo;

void Verifier(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::span<const uint8_t> octets(donnees, taille);
  TypeDemandePresence demande;
  if (LireDemandePresence(octets, demande)) {
    const auto ecrite = EcrireDemandePresence(demande);
    TypeDemandePresence relue;
    Verifier(LireDemandePresence(ecrite, relue) && EcrireDemandePresence(relue) == ecrite);
  }
  TypeSignalPresence signal;
  if (LireSignalPresence(octets, signal)) {
    std::array<uint8_t, kTailleDemandePresence> ecrit{}, reecrit{};
    const size_t n = EcrireSignalPresence(signal, ecrit);
    Verifier(n == taille);
    TypeSignalPresence relu;
    Verifier(LireSignalPresence(std::span<const uint8_t>(ecrit.data(), n), relu));
    Verifier(EcrireSignalPresence(relu, reecrit) == n && ecrit == reecrit);
  }
  if (taille >= kTailleEnvoiHostServeur) {
    TypeEnvoiHostServeur infos;
    if (LireEnvoiHostServeur(octets.first<kTailleEnvoiHostServeur>(), infos)) {
      std::array<uint8_t, kTailleEnvoiHostServeur> ecrit{};
      EcrireEnvoiHostServeur(infos, ecrit);
      TypeEnvoiHostServeur relu;
      Verifier(LireEnvoiHostServeur(ecrit, relu));
    }
  }
  static TGestionnaireInvocateursMultiples evenements;
  static TServeurUdp serveur(evenements, nullptr);
  static const bool prepare = [] {
    serveur.Limitation().FNombreSignalerPresenceParSecondeMaximum = std::numeric_limits<int32_t>::max();
    serveur.SetPreparerSignal([](const TypeDemandePresence&, TypeSignalPresence& s) {
      s.GenreRepondant = GP_Serveur;
      s.InfosHost.NomFichier = "Lycee.zek";
      return true;
    });
    return true;
  }();
  (void)prepare;
  serveur.TraiterDatagramme(octets, 0x7F000001, 40000,
                            [&](std::span<const uint8_t> reponse) { Verifier(reponse.size() <= taille); });
  return 0;
}
