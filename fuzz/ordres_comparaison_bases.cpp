// The comparison orders read from arbitrary bytes and executed against a small base of counters, the comparison
// root a temporary folder: received by the server from a connection (refused: no administrator), received by a
// client (the command, run on its bytes' rank, folder and kind), and read as either order then run by the server
// itself. Nothing may be written beside the root. The first byte picks the case.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "BaseEssai.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"
#include "bases/Bases.h"
#include "bases/ListeNetBases.h"
#include "platform/FichiersTemporaires.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/BinaryFormatter.h"

namespace {

namespace fs = std::filesystem;

struct TBanc {
  fs::path Dossier;
  fs::path Racine;
  korvo::TRef<korvo::tests::TInstanciateurBaseCompteurs> Instanciateur{
      korvo::CreerRef<korvo::tests::TInstanciateurBaseCompteurs>(true)};
  korvo::TRef<korvo::TListeNetBases> Liste{korvo::CreerRef<korvo::TListeNetBases>(3, Instanciateur.get())};
  korvo::TCanalOrdres CoteServeur{
      korvo::SO_VersServeur,
      [](uint32_t, const korvo::TypeEnteteEnregistrement&, std::span<const uint8_t>) { return true; },
      [](uint32_t, const std::string&, bool) {}};
  korvo::TCanalOrdres CoteClient{
      korvo::SO_VersClient,
      [](uint32_t, const korvo::TypeEnteteEnregistrement&, std::span<const uint8_t>) { return true; },
      [](uint32_t, const std::string&, bool) {}};
  TBanc() {
    std::string modele = (fs::temp_directory_path() / "fuzz-comparaison-XXXXXX").string();
    if (!::mkdtemp(modele.data())) __builtin_trap();
    Dossier = modele;
    Racine = Dossier / "racine";
    fs::create_directory(Racine);
    korvo::SetRacineComparaisonBases(Racine.string());
    korvo::SetNomMachineComparaison("fuzz");
    auto* base = static_cast<korvo::tests::TBaseCompteurs*>(Liste->CreerNetBaseAuRang(0));
    base->Un->Valeurs = {1, 2, 3};
    if (korvo::TRef<korvo::IResultat> e = base->Creer((Dossier / "Ecole.zek").string()); e && e->EstErreur())
      __builtin_trap();
    base->Ajouter(base->Deux, 4);
    korvo::TSingletonDictionnaireExtensions::AjouterExtension(korvo::IListeNetBases::IID, Liste.get());
  }
  // Only the base's file and the root beside each other; the root emptied for the next input, and the copies that
  // went to the private temporary folder removed.
  void Verifier() {
    for (const auto& e : fs::directory_iterator(Dossier))
      if (e.path() != Racine && e.path().filename() != "Ecole.zek") __builtin_trap();
    for (const auto& e : fs::directory_iterator(Racine)) fs::remove_all(e.path());
    std::error_code ec;
    for (const char* genre : {korvo::kCopieMemoire, korvo::kCopieFichier})
      fs::remove(korvo::plateforme::DossierTemporairePrive() / (std::string("Ecole_fuzz_") + genre + ".SAV"), ec);
  }
};

TBanc& Banc() {
  static TBanc banc;
  return banc;
}

template <class T>
void LireEtExecuter(std::span<const uint8_t> corps) {
  using namespace korvo;
  TMemoryStream flux;
  flux.WriteBuffer(corps.data(), static_cast<int64_t>(corps.size()));
  flux.SetPosition(0);
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  f->SetAvecExceptions(true);
  auto ordre = CreerProprio<T>();
  try {
    ordre->DeserialiserRequete(f.get(), TFSModeRequete::Format());
  } catch (const Exception&) {
    return;
  }
  ordre->Executer();
  if (TRef<IResultat> r = ordre->GetResultat()) r->GetTexte();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  korvo::InitialiserFondation();
  korvo::plateforme::EnregistrerThreadPrincipal();
  korvo::InitialiserBases();
  korvo::InitialiserCommandeVerificationBases();
  Banc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille < 2) return 0;
  TBanc& banc = Banc();
  std::span<const uint8_t> corps(donnees + 1, taille - 1);
  switch (donnees[0] % 4) {
    case 0:
      banc.CoteServeur.Recevoir(1, {OT_Ordre, GEN_Requete, 1, 0}, corps);
      break;
    case 1:
      banc.CoteClient.Recevoir(0, {OT_Ordre, GEN_Commande, 0, 0}, corps);
      break;
    case 2:
      LireEtExecuter<TOrdreDemanderEnregistrementBaseClientEtServeur>(corps);
      break;
    default:
      LireEtExecuter<TCommandeEnregistrerBaseClientEtServeur>(corps);
      break;
  }
  banc.Verifier();
  return 0;
}
