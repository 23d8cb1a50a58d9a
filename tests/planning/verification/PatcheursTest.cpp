// The repairs after reading and the verifier of the data server's bases: on a planning base read by the served bases'
// instanciator, a student's broken civility and a roll call on a missing course (the civility set to 0 with one
// command appended, the roll call reported, nothing more the second time), a sound file left byte-identical, an
// auxiliary base only reported, and the verification after reading with the debug option.
#include "planning/verification/PatcheursNetBaseZK.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "EtatModeExclusifEssai.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "bases/ListeNetBases.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/verification/FabriqueVerificationZK.h"
#include "planning/verification/VerificateurBaseZK.h"
#include "planning/verification/Verification.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/SupInstanciateurBaseAuxiliaire.h"

namespace korvo::tests {
namespace {

constexpr uint32_t kCasse = 0x7FFFFF01;

// The served bases' instanciator and its list of loaded bases (the bases read at rank 1 are never published), the
// exclusive-mode state they watch.
struct TServeurEssai {
  TServeurEssai() {
    ModeExclusif->Actif = false;
    TSingletonDictionnaireExtensions::AjouterExtension(IConsultationEtatModeExclusif::IID, ModeExclusif.get());
    Instanciateur = TRef<TInstanciateurBaseServeur>(CreerRef<TInstanciateurBaseServeur>(App));
    Liste = TRef<TListeNetBases>(CreerRef<TListeNetBases>(4, Instanciateur.get()));
  }
  ~TServeurEssai() {
    Liste->DechargerToutesLesBases();
    TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
  }
  TBaseXiZK* Xi(int32_t rang) { return dynamic_cast<TBaseXiZK*>(Liste->BaseXiDuRang(rang)); }

  DossierTemporaire Dossier;
  TGestionnaireInvocateursMultiples App;
  TRef<TEtatModeExclusifEssai> ModeExclusif{CreerRef<TEtatModeExclusifEssai>()};
  TRef<TInstanciateurBaseServeur> Instanciateur;
  TRef<TListeNetBases> Liste;
};

std::string TextePatcheurs(IResultat* r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + e->GetTexte();
  return t;
}

std::vector<uint8_t> Octets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The generated planning written to `chemin` (the writer refuses a broken reference: the damage is made on the base
// read from it).
std::string EcrirePlanning(const std::string& chemin) {
  InitialiserVerification();
  InitialiserRequetesPlanning();
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Fichier", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK net(xi.get());
  xi->CreerArticlesInitiaux(nullptr, false);
  GenererPlanning(*xi, TProfilPlanning::Evaluation());
  TRef<IResultat> erreurs = net.Creer(chemin);
  EXPECT_FALSE(erreurs && erreurs->EstErreur()) << TextePatcheurs(erreurs.get());
  net.FermerBase(false);
  return chemin;
}

struct TDommages {
  uint32_t Eleve = 0;
  uint32_t Appel = 0;
};

// A student's civility and a roll call's course broken without checks.
TDommages Endommager(TBaseXiZK& xi) {
  TDommages d;
  d.Eleve = *xi.XiEleve->begin();
  TypeEleve eleve = *xi.XiEleve->Contenu(d.Eleve);
  eleve.NumeroCivilite = kCasse;
  EXPECT_TRUE(xi.XiEleve->EcrireArticle(d.Eleve, eleve));
  TypeAppel appel;
  appel.NumeroCours = kCasse;
  appel.Semaine = 3;
  d.Appel = xi.XiAppel->CreerArticleLocal(appel);
  EXPECT_NE(d.Appel, 0u);
  return d;
}

// The repairs the instanciator gives the stored base, applied.
TRef<IResultat> AppliquerPatcheurs(IPersonnalisationNetBase& personnalisation, TNetBase* net) {
  std::vector<std::unique_ptr<TListePatcheursNetBase>> patcheurs = personnalisation.GetPatcheurs(net);
  EXPECT_EQ(patcheurs.size(), 1u);
  return patcheurs.empty() ? nullptr : patcheurs.front()->Appliquer(net);
}

std::string LigneCivilite(uint32_t eleve) {
  return "TXiEleve, article " + std::to_string(eleve) +
         ", champ NumeroCivilite : référence invalide - Modification article effectuée";
}
std::string LigneAppel(uint32_t appel) {
  return "TXiAppel, article " + std::to_string(appel) + ", champ NumeroCours : référence invalide (non corrigée)";
}

TEST(PatcheursNetBaseZK, BaseServieRepareSansPerteEtSignaleLeReste) {
  TServeurEssai s;
  InitialiserVerification();
  const std::string chemin = EcrirePlanning((s.Dossier / "Endommagee.zek").string());
  const auto avant = std::filesystem::file_size(chemin);
  TRef<IResultat> erreurs = ChargerBaseServie(*s.Liste, chemin, 1);
  EXPECT_EQ(TextePatcheurs(erreurs.get()).find("CORRECTIONS APRES LECTURE"), std::string::npos)
      << TextePatcheurs(erreurs.get());
  TBaseXiZK* xi = s.Xi(1);
  ASSERT_TRUE(xi);
  TNetBase* net = s.Liste->NetBaseDuRang(1);
  // The served base's verifier, its flag cleared.
  ASSERT_TRUE(net->GetVerifiable());
  EXPECT_FALSE(net->GetVerifiable()->GetVerificationNecessaire());

  const TDommages d = Endommager(*xi);
  // As once the base is in service: its committed changes are appended to the file.
  net->SetEstClientServeur(true);
  net->SetEstDiffusionActive(true);
  TRef<IResultat> reparations = AppliquerPatcheurs(*s.Instanciateur, net);
  std::string texte = TextePatcheurs(reparations.get());
  EXPECT_NE(texte.find("CORRECTIONS APRES LECTURE"), std::string::npos) << texte;
  EXPECT_NE(texte.find(LigneCivilite(d.Eleve)), std::string::npos) << texte;
  EXPECT_NE(texte.find(LigneAppel(d.Appel)), std::string::npos) << texte;
  EXPECT_EQ(xi->XiEleve->Contenu(d.Eleve)->NumeroCivilite, 0u);
  EXPECT_TRUE(xi->XiAppel->Xi().ArticleExiste(d.Appel));
  // Applied again: the roll call only.
  texte = TextePatcheurs(AppliquerPatcheurs(*s.Instanciateur, net).get());
  EXPECT_EQ(texte.find("Modification article effectuée"), std::string::npos) << texte;
  EXPECT_NE(texte.find(LigneAppel(d.Appel)), std::string::npos) << texte;
  LibererBaseServie(*s.Liste, 1);
  // The repair went to the file as an appended command: read again, the student has no civility.
  EXPECT_GT(std::filesystem::file_size(chemin), avant);
  erreurs = ChargerBaseServie(*s.Liste, chemin, 1);
  EXPECT_EQ(s.Xi(1)->XiEleve->Contenu(d.Eleve)->NumeroCivilite, 0u);
  LibererBaseServie(*s.Liste, 1);
}

TEST(PatcheursNetBaseZK, BaseSaineGardeSonFichierALOctetPres) {
  TServeurEssai s;
  InitialiserVerification();
  const std::string chemin = EcrirePlanning((s.Dossier / "Saine.zek").string());
  const std::vector<uint8_t> avant = Octets(chemin);
  TRef<IResultat> erreurs = ChargerBaseServie(*s.Liste, chemin, 1);
  EXPECT_EQ(TextePatcheurs(erreurs.get()).find("CORRECTIONS APRES LECTURE"), std::string::npos)
      << TextePatcheurs(erreurs.get());
  EXPECT_FALSE(AppliquerPatcheurs(*s.Instanciateur, s.Liste->NetBaseDuRang(1)));
  LibererBaseServie(*s.Liste, 1);
  EXPECT_TRUE(Octets(chemin) == avant);
}

TEST(PatcheursNetBaseZK, BaseAuxiliaireSeulementSignalee) {
  DossierTemporaire dossier;
  const std::string chemin = EcrirePlanning((dossier / "Sauvegarde.zek").string());
  const std::vector<uint8_t> avant = Octets(chemin);
  TRef<TInstanciateurBaseAuxiliaire> instanciateur(CreerRef<TInstanciateurBaseAuxiliaire>());
  {
    std::unique_ptr<TBaseAuxiliaire> base = LireBaseAuxiliaire(*instanciateur, chemin);
    auto* xi = dynamic_cast<TBaseXiZK*>(base->BaseXi.get());
    const TDommages d = Endommager(*xi);
    const std::string texte = TextePatcheurs(AppliquerPatcheurs(*instanciateur, base->NetBase.get()).get());
    EXPECT_NE(texte.find("TXiEleve, article " + std::to_string(d.Eleve) +
                         ", champ NumeroCivilite : référence invalide (non corrigée)"),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find(LigneAppel(d.Appel)), std::string::npos) << texte;
    EXPECT_EQ(xi->XiEleve->Contenu(d.Eleve)->NumeroCivilite, kCasse);
    // The auxiliary base's verifier keeps its flag set.
    ASSERT_TRUE(base->NetBase->GetVerifiable());
    EXPECT_TRUE(base->NetBase->GetVerifiable()->GetVerificationNecessaire());
  }
  EXPECT_TRUE(Octets(chemin) == avant);
}

TEST(PatcheursNetBaseZK, VerificationApresLectureAvecLOptionDeDebug) {
  TServeurEssai s;
  InitialiserVerification();
  const std::string chemin = EcrirePlanning((s.Dossier / "Verifiee.zek").string());
  OptionsLibrairies().netbase.verificationpostlecture = true;
  TRef<IResultat> erreurs;
  try {
    erreurs = ChargerBaseServie(*s.Liste, chemin, 1);
  } catch (...) {
    OptionsLibrairies().netbase.verificationpostlecture = false;
    throw;
  }
  OptionsLibrairies().netbase.verificationpostlecture = false;
  TNetBase* net = s.Liste->NetBaseDuRang(1);
  auto* verificateur = dynamic_cast<TVerificateurBaseZK*>(net->GetVerifiable().get());
  ASSERT_TRUE(verificateur);
  EXPECT_TRUE(verificateur->FVerificationApresLecture);
  // A broken reference is among the findings of the run after reading.
  const TDommages d = Endommager(*s.Xi(1));
  const std::string texte = TextePatcheurs(verificateur->VerifierApresLecture().get());
  const auto fin = texte.find("ERREURS VERIFICATIONS FIN LECTURE");
  ASSERT_NE(fin, std::string::npos) << texte;
  EXPECT_NE(texte.find("TABLE TXiAppel", fin), std::string::npos) << texte;
  EXPECT_NE(texte.find("Article numéro " + std::to_string(d.Appel), fin), std::string::npos) << texte;
  LibererBaseServie(*s.Liste, 1);
}

}  // namespace
}  // namespace korvo::tests
