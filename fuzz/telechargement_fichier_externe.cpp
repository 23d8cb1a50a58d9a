// The external-file download order read from arbitrary bytes: its request as the data server receives it (read,
// executed with no server registered, answered) and its answer as the requesting side reads it. The first byte picks
// the case.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "bases/Bases.h"
#include "platform/BoucleEvenements.h"
#include "serialisation/BinaryFormatter.h"
#include "serveur/OrdreTelechargementFichierExterne.h"

namespace {

korvo::TCanalOrdres& CoteServeur() {
  static korvo::TCanalOrdres canal{
      korvo::SO_VersServeur,
      [](uint32_t, const korvo::TypeEnteteEnregistrement&, std::span<const uint8_t>) { return true; },
      [](uint32_t, const std::string&, bool) {}};
  return canal;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::InitialiserBases();
  korvo::InitialiserOrdreTelechargementFichierExterne();
  CoteServeur();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 2) return 0;
  std::span<const uint8_t> corps(donnees + 1, taille - 1);
  if (donnees[0] % 2 == 0) {
    CoteServeur().Recevoir(1, {OT_Ordre, GEN_Requete, 1, 0}, corps);
    plateforme::TBoucleEvenements::Principale().TraiterMessagesEnAttente();
    return 0;
  }
  TMemoryStream flux;
  flux.WriteBuffer(corps.data(), static_cast<int64_t>(corps.size()));
  flux.SetPosition(0);
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  f->SetAvecExceptions(true);
  auto ordre = CreerProprio<TOrdreTelechargementFichierExterne>();
  try {
    ordre->DeserialiserReponse(f.get(), TFSModeReponse::Format());
  } catch (const Exception&) {
  }
  return 0;
}
