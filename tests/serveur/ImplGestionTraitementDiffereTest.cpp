// Deferred processing: one processing per idle step in queueing order, a processing not ready holding the queue,
// commands run by name at once or deferred, notifications freeing their sender, the menus' registration.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ServicesApplication.h"
#include "serveur/ImplGestionTraitementDiffere.h"

namespace korvo::tests {
namespace {

using TGenre = TServicesApplication::TypeGenreService;

// Writes its name down when run; ready when told.
class TTraitementNomme : public TTraitementDiffere {
 public:
  TTraitementNomme(std::string nom, std::vector<std::string>& journal) : FNom(std::move(nom)), FJournal(journal) {}
  bool Pret = true;

 protected:
  bool ExecuterTraitement() override {
    FJournal.push_back(FNom);
    return true;
  }
  bool TraitementPret() override { return Pret; }

 private:
  std::string FNom;
  std::vector<std::string>& FJournal;
};

// Tells when it is freed.
class TSenderEssai : public TObjet {
 public:
  explicit TSenderEssai(bool& libere) : FLibere(libere) {}
  ~TSenderEssai() override { FLibere = true; }

 private:
  bool& FLibere;
};

TEST(GestionTraitementDiffere, UnTraitementParEtapeDansLOrdre) {
  TRef<TGestionTraitementDiffere> g(CreerRef<TGestionTraitementDiffere>());
  EXPECT_TRUE(TServicesApplication::EstEnregistre(g->Service()));
  EXPECT_EQ(g->Service()->GetNom(), "TServiceTraitementDiffere");
  g->Service()->SetServiceActif(false);
  EXPECT_TRUE(g->Service()->GetServiceActif());
  std::vector<std::string> journal;
  TRef<TTraitementNomme> premier(CreerRef<TTraitementNomme>("premier", journal));
  // The second queues a third while it runs: the third waits for a later step.
  EXPECT_TRUE(g->Ajouter(TRef<ITraitementDiffere>(premier.get())));
  EXPECT_TRUE(g->AjouterNotification(
      [&](TObjet*) {
        journal.push_back("second");
        g->Ajouter(TRef<ITraitementDiffere>(CreerRef<TTraitementNomme>("troisieme", journal)));
      },
      nullptr, false));
  EXPECT_TRUE(g->EnAttente());
  // Not ready: the queue is held.
  premier->Pret = false;
  TServicesApplication::Invoquer(TGenre::S_OnIdle);
  EXPECT_TRUE(journal.empty());
  premier->Pret = true;
  const std::vector<std::vector<std::string>> attendus{
      {"premier"}, {"premier", "second"}, {"premier", "second", "troisieme"}};
  for (size_t etape = 0; etape < attendus.size(); ++etape) {
    // The service answers whether the queue is then empty.
    EXPECT_EQ(TServicesApplication::Invoquer(TGenre::S_OnIdle), etape == 2) << etape;
    EXPECT_EQ(journal, attendus[etape]) << etape;
  }
  EXPECT_FALSE(g->EnAttente());
  IServiceKorvo* service = g->Service();
  TRef<IServiceKorvo> garde(service);
  g = TRef<TGestionTraitementDiffere>();
  EXPECT_FALSE(TServicesApplication::EstEnregistre(service));
}

TEST(GestionTraitementDiffere, CommandesParLeurNom) {
  TRef<TGestionTraitementDiffere> g(CreerRef<TGestionTraitementDiffere>());
  std::vector<TObjet*> senders;
  TMenuCommandes menus;
  TElementMenu* fichier = menus.Ajouter(std::make_unique<TElementMenu>("Fichier"));
  TElementMenu* ouvrir =
      fichier->Ajouter(std::make_unique<TElementMenu>("Ouvrir", [&](TObjet* sender) { senders.push_back(sender); }));
  fichier->Ajouter(std::make_unique<TElementMenu>(
      "Fermer", [&](TObjet*) { senders.push_back(nullptr); }, false));
  fichier->Ajouter(std::make_unique<TElementMenu>("Planter", [](TObjet*) { throw Exception("échec"); }));
  g->EnregistrerMenus(menus);

  struct TCas {
    const char* Nom;
    bool Immediat;
    bool Reponse;
    bool EnAttente;
  };
  TObjet autre;
  for (const TCas& c :
       {TCas{"Inconnu", true, false, false}, TCas{"Fichier", true, false, false}, TCas{"Fermer", false, false, false},
        TCas{"Planter", true, false, false}, TCas{"Ouvrir", true, true, false}, TCas{"Ouvrir", false, true, true}}) {
    senders.clear();
    EXPECT_EQ(g->ExecuterMenu(c.Nom, nullptr, c.Immediat), c.Reponse) << c.Nom;
    EXPECT_EQ(g->EnAttente(), c.EnAttente) << c.Nom;
    if (c.Reponse && c.Immediat) EXPECT_EQ(senders, std::vector<TObjet*>{ouvrir}) << c.Nom;
  }
  // Deferred: run at the next step, with the command as sender.
  EXPECT_TRUE(senders.empty());
  g->EtapeSuivante();
  EXPECT_EQ(senders, std::vector<TObjet*>{ouvrir});
  // A given sender is passed.
  senders.clear();
  EXPECT_TRUE(g->ExecuterMenu("Ouvrir", &autre, true));
  EXPECT_EQ(senders, std::vector<TObjet*>{&autre});
}

TEST(GestionTraitementDiffere, EnregistrementInterrompuParUnDoublon) {
  TRef<TGestionTraitementDiffere> g(CreerRef<TGestionTraitementDiffere>());
  TMenuCommandes menus;
  const auto rien = [](TObjet*) {};
  TElementMenu* edition = menus.Ajouter(std::make_unique<TElementMenu>("Edition", rien));
  edition->Ajouter(std::make_unique<TElementMenu>("Copier", rien));
  edition->Ajouter(std::make_unique<TElementMenu>("Copier", rien));  // the duplicate ends this branch
  edition->Ajouter(std::make_unique<TElementMenu>("Coller", rien));
  menus.Ajouter(std::make_unique<TElementMenu>("Aide", rien));
  g->EnregistrerMenus(menus);
  for (const char* nom : {"Edition", "Copier", "Aide"}) EXPECT_TRUE(g->ExecuterMenu(nom, nullptr, true)) << nom;
  EXPECT_FALSE(g->ExecuterMenu("Coller", nullptr, true));
  TElementMenu doublon("Aide", rien);
  EXPECT_THROW(g->AjouterMenu(&doublon), Exception);
}

TEST(GestionTraitementDiffere, NotificationLibereSonSender) {
  struct TCas {
    const char* Nom;
    bool Leve;
    bool Liberer;
  };
  for (const TCas& c : {TCas{"sans erreur", false, true}, TCas{"le gestionnaire lève", true, true},
                        TCas{"sender gardé", true, false}}) {
    TRef<TGestionTraitementDiffere> g(CreerRef<TGestionTraitementDiffere>());
    bool libere = false;
    TObjet* recu = nullptr;
    auto* sender = new TSenderEssai(libere);
    g->AjouterNotification(
        [&](TObjet* s) {
          recu = s;
          if (c.Leve) throw Exception("échec");
        },
        sender, c.Liberer);
    EXPECT_FALSE(libere) << c.Nom;
    EXPECT_TRUE(g->EtapeSuivante()) << c.Nom;
    EXPECT_EQ(recu, sender) << c.Nom;
    EXPECT_EQ(libere, c.Liberer) << c.Nom;
    if (!c.Liberer) delete sender;
  }
  // Left unrun in the queue: freed with the manager, its sender too.
  bool libere = false;
  {
    TRef<TGestionTraitementDiffere> g(CreerRef<TGestionTraitementDiffere>());
    g->AjouterNotification([](TObjet*) {}, new TSenderEssai(libere), true);
  }
  EXPECT_TRUE(libere);
}

}  // namespace
}  // namespace korvo::tests
