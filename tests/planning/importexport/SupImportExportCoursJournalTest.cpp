// The journal of course operations of a served base writes the course's weighting text in its PONDERATION column
// when the import/export library is registered, and leaves it empty without it: a course's weighting changed to 3/2,
// then to 1/1, through the course service of a base loaded by the served bases' instanciator.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "ServeurEssai.h"
#include "planning/genplanning/ConstructeurPlanning.h"
#include "planning/importexport/PlanningImportExport.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/stockage/NetBaseZK.h"
#include "serveur/ImplJournalisationOperationCoursZK.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

// A planning file with its journal on, one course and the weightings 3/2 and 1/1.
std::string FichierAvecJournal(TServeurEssai& s) {
  const std::string chemin = (s.Dossier / "Lycee.zek").string();
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Fichier", TRef<IGestionUtilisateurConnecte>());
  TNetBaseZK net(xi.get());
  EXPECT_FALSE(net.Creer(chemin));
  TRef<ITransactionBase> t = xi->CreerTransaction(false);
  xi->ParametresConfiguration->SetConserverTrace(true);
  xi->ParametresConfiguration->SetJoursConservationJournaux(3);
  TConstructeurPlanning p(*xi);
  p.Cours(Pose, 3, 2, TypeDomaine::Intervalle(2, 4), CoursSimple, p.Matiere("Maths"));
  if (!xi->XiPonderation->ChercherParFraction(3, 2)) xi->XiPonderation->CreerArticle(TypePonderation{0, 3, 2});
  if (!xi->XiPonderation->ChercherParFraction(1, 1)) xi->XiPonderation->CreerArticle(TypePonderation{0, 1, 1});
  t->Commit();
  if (TRef<IResultat> erreurs = net.Ecrire(); erreurs && erreurs->EstErreur())
    ADD_FAILURE() << TexteComplet(erreurs.get());
  net.FermerBase(false);
  return chemin;
}

std::vector<std::string> Lignes(const fs::path& dossier) {
  std::vector<std::string> lignes;
  if (!fs::is_directory(dossier)) return lignes;
  for (const auto& f : fs::directory_iterator(dossier)) {
    std::ifstream e(f.path(), std::ios::binary);
    const std::string texte((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
    for (size_t debut = 0; debut < texte.size();) {
      const size_t fin = texte.find("\r\n", debut);
      lignes.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin + 2 - debut));
      debut = fin == std::string::npos ? texte.size() : fin + 2;
    }
  }
  return lignes;
}

// The PONDERATION fields of the journal's last two lines, each with its line end; and that every line has twelve
// fields.
std::vector<std::string> DeuxDernieresPonderations(bool avecBibliotheque) {
  if (avecBibliotheque)
    InitialiserPlanningImportExport();
  else
    TSingletonDictionnaireExtensions::SupprimerExtension(ITextePonderationCours::IID);
  std::vector<std::string> ponderations;
  TServeurEssai s;
  EXPECT_FALSE(ChargerBaseServie(*s.Liste, FichierAvecJournal(s)));
  TBaseXiZK& servie = *s.Xi(0);
  const uint32_t cours = servie.XiCours->Numeros().Items().front();
  const uint32_t troisDemis = servie.XiPonderation->ChercherParFraction(3, 2);
  const uint32_t un = servie.XiPonderation->ChercherParFraction(1, 1);
  // The services work on the base in use, as the published base is on the server; each call in its own
  // transaction, as an order's.
  TBaseEnCours enCours(servie);
  TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(servie);
  EXPECT_TRUE(service);
  if (service) {
    for (uint32_t ponderation : {troisDemis, un}) {
      TRef<ITransactionBase> t = servie.CreerTransaction(false);
      TypeTableauCours changes;
      TRef<IResultat> r =
          service->ModifierPonderationTableau({cours}, ponderation, DomaineAnneeComplete, changes, OOT_AnnulerSiErreur);
      EXPECT_FALSE(r && r->EstErreur()) << TexteComplet(r.get());
      t->Commit();
    }
    EXPECT_EQ(servie.XiCours->Contenu(cours)->NumeroPonderation, un);
  }
  const std::vector<std::string> lignes = Lignes(s.Dossier / "Lycee" / "Journaux");
  for (const std::string& ligne : lignes) EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '\t'), 11) << ligne;
  for (size_t i = lignes.size() >= 2 ? lignes.size() - 2 : 0; i < lignes.size(); ++i)
    ponderations.push_back(lignes[i].substr(lignes[i].rfind('\t') + 1));
  return ponderations;
}

TEST(JournalPonderationCours, ColonneRempliePourLaBaseServie) {
  EXPECT_EQ(DeuxDernieresPonderations(true), (std::vector<std::string>{"3/2\r\n", "1\r\n"}));
}

TEST(JournalPonderationCours, ColonneVideSansLaBibliotheque) {
  EXPECT_EQ(DeuxDernieresPonderations(false), (std::vector<std::string>{"\r\n", "\r\n"}));
  InitialiserPlanningImportExport();
  EXPECT_TRUE(GetTextePonderationCours());
}

}  // namespace
}  // namespace korvo::tests
