// The commit road end to end on a real base file: transactions of a served base append their "CMD" sections
// durably and broadcast them; the base reopened through the list of bases replays them; a failing append (a
// full disk injected in the file layer) is journalled and retried once, and a second failure stops the server
// without harming the file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "BaseTransEssai.h"
#include "DossierTemporaire.h"
#include "ResultatsEssai.h"
#include "TablesEssai.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "platform/SystemeFichiers.h"

namespace korvo::tests {
namespace {

// The school base of the commit tests, served (client-server).
class TBaseLycee : public TBaseEcoleTrans {
 public:
  TBaseLycee() { SetEstClientServeur(true); }
};

class TInstanciateurLycee : public TCustomInstanciateurBase {
  KORVO_CLASSE(TInstanciateurLycee, TCustomInstanciateurBase)
 protected:
  TProprio<TNetBase> CreerNetBase(int32_t) override { return TProprio<TNetBase>(korvo::Creer<TBaseLycee>()); }
};

// Every article of both tables with its identifier, the class referenced by name.
struct TEtatLycee {
  std::vector<std::pair<uint32_t, std::string>> Classes;
  std::vector<std::tuple<uint32_t, std::string, std::string>> Eleves;
  uint32_t DernierIdentClasse = 0;
  bool operator==(const TEtatLycee&) const = default;
};
TEtatLycee Etat(TBaseLycee& base) {
  TEtatLycee etat;
  TXiClassesEcole* classes = base.BaseXi->Classes;
  for (uint32_t n : *classes) etat.Classes.emplace_back(classes->Contenu(n)->Ident, classes->Contenu(n)->Nom);
  for (uint32_t n : *base.BaseXi->Eleves) {
    const TEleveEcole* e = base.BaseXi->Eleves->Contenu(n);
    etat.Eleves.emplace_back(e->Ident, e->Nom, e->Classe ? classes->Contenu(e->Classe)->Nom : "");
  }
  etat.DernierIdentClasse = classes->DernierIdent();
  return etat;
}

// The next writes fail with ENOSPC (after writing half their bytes), as many as asked: a full disk put in the file
// seam.
class TPannesAjout : public plateforme::ISystemeFichiers {
 public:
  explicit TPannesAjout(int32_t nombre) : FRestantes(nombre), FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}
  ~TPannesAjout() override { plateforme::DefinirSystemeFichiers(FPrecedent); }
  int32_t Restantes() const { return FRestantes; }

  int Ouvrir(const std::string& chemin, int drapeaux, mode_t mode) override {
    return Reel().Ouvrir(chemin, drapeaux, mode);
  }
  ssize_t Ecrire(int fd, const void* octets, size_t taille, off_t position) override {
    if (FRestantes <= 0) return Reel().Ecrire(fd, octets, taille, position);
    --FRestantes;
    Reel().Ecrire(fd, octets, taille / 2, position);
    errno = ENOSPC;
    return -1;
  }
  int Forcer(int fd, bool complet) override { return Reel().Forcer(fd, complet); }
  int Tronquer(int fd, off_t taille) override { return Reel().Tronquer(fd, taille); }
  int Renommer(const std::string& source, const std::string& cible) override { return Reel().Renommer(source, cible); }
  int ForcerDossier(const std::string& dossier) override { return Reel().ForcerDossier(dossier); }

 private:
  static plateforme::ISystemeFichiers& Reel() { return plateforme::SystemeFichiersReel(); }
  int32_t FRestantes;
  plateforme::ISystemeFichiers* FPrecedent;
};

class RouteCommit : public ::testing::Test {
 protected:
  RouteCommit() {
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(journaux.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(reseau.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, liste.get());
  }
  ~RouteCommit() override {
    liste->DechargerToutesLesBases();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  // The served base of rank 0, created on a new file and published.
  TBaseLycee* Servir() {
    auto* base = static_cast<TBaseLycee*>(liste->CreerNetBaseAuRang(0));
    EXPECT_TRUE(SansErreur(base->Creer(chemin)));
    base->EntrerEtat(ENB_Chargee);
    base->CreerNotifiantReseau(0);
    return base;
  }
  TBaseLycee* Rouvrir() {
    EXPECT_EQ(OuvrirBaseAffichee(chemin, 0, {}, OLB_Silencieux), 0);
    return static_cast<TBaseLycee*>(liste->NetBaseDuRang(0));
  }

  DossierTemporaire dossier;
  std::string chemin = (dossier / "Lycee.zek").string();
  TProprio<TJournauxEssai> journaux = korvo::CreerProprio<TJournauxEssai>();
  TProprio<TInterlocuteurEssai> reseau = korvo::CreerProprio<TInterlocuteurEssai>();
  TRef<IListeNetBases> liste{korvo::CreerRef<TListeNetBases>(2, korvo::Creer<TInstanciateurLycee>().release())};
};

TEST_F(RouteCommit, TroisTransactionsRejoueesDansLOrdreALaReouverture) {
  TBaseLycee* base = Servir();
  const uintmax_t taillePleine = std::filesystem::file_size(chemin);
  TXiClassesEcole* classes = base->BaseXi->Classes;
  // Each transaction depends on the one before: only an in-order replay gives the same base.
  TRef<ITransactionBase> t1 = base->BaseXi->CreerTransaction(false);
  uint32_t a = classes->Creer(TClasseEcole{0, "2nde A"});
  uint32_t b = classes->Creer(TClasseEcole{0, "2nde B"});
  t1->Commit();
  TRef<ITransactionBase> t2 = base->BaseXi->CreerTransaction(false);
  TClasseEcole renommee = *classes->Contenu(a);
  renommee.Nom = "1re A";
  classes->Modifier(a, renommee);
  base->BaseXi->Eleves->Creer(TEleveEcole{0, "Inès", a});
  t2->Commit();
  TRef<ITransactionBase> t3 = base->BaseXi->CreerTransaction(false);
  classes->Supprimer(b);
  base->BaseXi->Eleves->Creer(TEleveEcole{0, "Hugo", classes->Creer(TClasseEcole{0, "Tle C"})});
  t3->Commit();
  EXPECT_GT(std::filesystem::file_size(chemin), taillePleine);  // appended, no full write
  EXPECT_EQ(reseau->Envois.size(), 3u);
  const TEtatLycee avant = Etat(*base);
  ASSERT_EQ(avant.Classes.size(), 2u);
  // Freed without saving: the file alone carries the three transactions.
  liste->LibererNetBaseDuRang(0);
  TBaseLycee* relue = Rouvrir();
  ASSERT_TRUE(relue);
  EXPECT_EQ(Etat(*relue), avant);
  // A copy fed with the broadcast orders reaches the same state.
  TBaseLycee copie;
  for (const auto& envoi : reseau->Envois) Recevoir(copie, envoi);
  EXPECT_EQ(Etat(copie), avant);
}

TEST_F(RouteCommit, AjoutEnEchecUneFoisJournaliseEtReessaye) {
  TBaseLycee* base = Servir();
  {
    TPannesAjout panne(1);
    TRef<ITransactionBase> t = base->BaseXi->CreerTransaction(false);
    base->BaseXi->Classes->Creer(TClasseEcole{0, "Seconde"});
    t->Commit();
    EXPECT_EQ(panne.Restantes(), 0);
  }
  ASSERT_EQ(journaux->Evenements.size(), 1u);
  EXPECT_EQ(journaux->Evenements[0].Information, "Erreur écriture article mode client/serveur");
  EXPECT_NE(journaux->Evenements[0].Detail.find(std::strerror(ENOSPC)), std::string::npos);
  EXPECT_EQ(reseau->Envois.size(), 1u);  // broadcast once, after the retry
  const TEtatLycee avant = Etat(*base);
  liste->LibererNetBaseDuRang(0);
  EXPECT_EQ(Etat(*Rouvrir()), avant);
}

TEST_F(RouteCommit, DeuxEchecsArretentLeServeurEtLeFichierResteLisible) {
  TBaseLycee* base = Servir();
  TRef<ITransactionBase> t1 = base->BaseXi->CreerTransaction(false);
  base->BaseXi->Classes->Creer(TClasseEcole{0, "Première"});
  t1->Commit();
  const TEtatLycee durable = Etat(*base);
  {
    TPannesAjout pannes(2);
    TRef<ITransactionBase> t2 = base->BaseXi->CreerTransaction(false);
    base->BaseXi->Classes->Creer(TClasseEcole{0, "Perdue"});
    EXPECT_THROW(t2->Commit(), EExceptionArretServeurNecessaire);
  }
  EXPECT_EQ(journaux->Evenements.size(), 2u);
  EXPECT_EQ(reseau->Envois.size(), 1u);  // the failed commit was not broadcast
  liste->LibererNetBaseDuRang(0);
  // The half-written appends were cut back: the file opens with what was durable.
  TBaseLycee* relue = Rouvrir();
  ASSERT_TRUE(relue);
  EXPECT_EQ(Etat(*relue), durable);
}

}  // namespace
}  // namespace korvo::tests
