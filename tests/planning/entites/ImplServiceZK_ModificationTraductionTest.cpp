// The translation-override service: its contract, overrides created, changed and deleted by their default text, the
// switch, the subscribers told once per call, arrays of unequal lengths refused, the administrator's guard, and
// refused writes that leave the base unchanged and tell no one.
#include "planning/entites/ImplServiceZK_ModificationTraduction.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "BaseServicesEssai.h"
#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/schema/ParametresZK_ModificationTraduction.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/services/ServicesParametresZK.h"
#include "tables/GestionnaireInvocateursMultiplesCS.h"

namespace korvo::tests {
namespace {

class TNotifTraductionEssai : public TObjetInterfacable, public virtual INotifieurModificationTraduction {
  KORVO_CLASSE(TNotifTraductionEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, INotifieurModificationTraduction)
 public:
  TNotifTraductionEssai() : TObjetInterfacable(true) {}
  void ApresModificationsTraduction() override { ++Appels; }
  int Appels = 0;
};

using TTraductions = std::map<std::string, std::string>;

class ServiceModificationTraduction : public EntitesServies {
 protected:
  ServiceModificationTraduction() {
    Notif = Creer<TNotifTraductionEssai>().release();
    Xi->Multicast().ListeProxies().AjouterProxy(
        Creer<TProxyServiceInvocableGenerique<INotifieurModificationTraduction>>(
            static_cast<INotifieurModificationTraduction*>(Notif), false, 4)
            .release());
  }
  // The replacement of each default text.
  TTraductions Traductions() {
    TTraductions t;
    for (const TypeModificationTraduction& m : Articles(Xi->XiModificationTraduction))
      t.emplace(m.ValeurDefaut, m.ValeurModifiee);
    return t;
  }
  auto Etat() {
    return std::make_tuple(Articles(Xi->XiModificationTraduction),
                           Xi->ParametresModificationTraduction->GetAvecRemplacement(), Notif->Appels);
  }
  std::string Modifier(const std::vector<std::string>& ADefauts, const std::vector<std::string>& AModifiees) {
    return Refus([&] { Service->ModifierOuAjouterTraductions(ADefauts, AModifiees); });
  }

  TNotifTraductionEssai* Notif = nullptr;
  TRef<IServiceModificationTraduction> Service{korvo::ServiceModificationTraduction(*Liste)};
};

TEST_F(ServiceModificationTraduction, ContratEtAccesseurs) {
  VerifierContrat<IServiceModificationTraduction>("{4BF6ADD6-EA27-4D98-9172-424D0EB5368F}",
                                                  {"ModifierAvecRemplacement", "ModifierOuAjouterTraductions"});
  EXPECT_NE(dynamic_cast<TServiceModificationTraduction*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceModificationTraduction(*Xi).get(), Service.get());
}

// Created, changed, deleted by an empty replacement; deleting again does nothing; one row per default text holding
// the last replacement; the subscribers told once per call.
TEST_F(ServiceModificationTraduction, AjoutModificationSuppression) {
  EXPECT_EQ(Modifier({"Professeur", "Salle", "Cours"}, {"Formateur", "Local", ""}), "");
  EXPECT_EQ(Traductions(), (TTraductions{{"Professeur", "Formateur"}, {"Salle", "Local"}}));
  EXPECT_EQ(Notif->Appels, 1);
  EXPECT_EQ(Modifier({"Salle"}, {"Atelier"}), "");
  EXPECT_EQ(Modifier({"Professeur", "Élève"}, {"", "Apprenti"}), "");
  EXPECT_EQ(Traductions(), (TTraductions{{"Salle", "Atelier"}, {"Élève", "Apprenti"}}));
  EXPECT_EQ(Notif->Appels, 3);
  const auto avant = Articles(Xi->XiModificationTraduction);
  EXPECT_EQ(Modifier({"Professeur"}, {""}), "");
  EXPECT_EQ(Articles(Xi->XiModificationTraduction), avant);
  // The same default text twice in one call: the second replacement is kept.
  EXPECT_EQ(Modifier({"Groupe", "Groupe"}, {"Équipe", "Section"}), "");
  EXPECT_EQ(Traductions(), (TTraductions{{"Salle", "Atelier"}, {"Élève", "Apprenti"}, {"Groupe", "Section"}}));
  EXPECT_EQ(Articles(Xi->XiModificationTraduction).size(), 3u);
  EXPECT_EQ(Notif->Appels, 5);
}

TEST_F(ServiceModificationTraduction, AvecRemplacement) {
  EXPECT_EQ(Refus([&] { Service->ModifierAvecRemplacement(true); }), "");
  EXPECT_TRUE(Xi->ParametresModificationTraduction->GetAvecRemplacement());
  EXPECT_EQ(Notif->Appels, 1);
  EXPECT_EQ(Refus([&] { Service->ModifierAvecRemplacement(false); }), "");
  EXPECT_FALSE(Xi->ParametresModificationTraduction->GetAvecRemplacement());
  EXPECT_EQ(Notif->Appels, 2);
}

// Arrays of unequal lengths: refused whole, nothing written, no one told.
TEST_F(ServiceModificationTraduction, TableauxDeLongueursDifferentes) {
  EXPECT_EQ(Modifier({"Salle"}, {"Local"}), "");
  const auto avant = Etat();
  for (const auto& [defauts, modifiees] :
       {std::pair<std::vector<std::string>, std::vector<std::string>>{{"Professeur", "Salle"}, {"Formateur"}},
        {{"Professeur"}, {"Formateur", "Local"}},
        {{}, {"Formateur"}}}) {
    EXPECT_EQ(Modifier(defauts, modifiees), "TResultatBaseContexteIncorrect");
    EXPECT_EQ(Etat(), avant);
  }
}

// From the network: refused to a user whose group may modify the base, nothing changed and no one told; an
// administrator passes.
TEST_F(ServiceModificationTraduction, DistantAdministrateurSeulement) {
  EXPECT_EQ(Modifier({"Salle"}, {"Local"}), "");
  const std::function<void()> cas[] = {
      [&] { Distant<IServiceModificationTraduction>()->ModifierAvecRemplacement(true); },
      [&] {
        Distant<IServiceModificationTraduction>()->ModifierOuAjouterTraductions({"Salle", "Cours"}, {"", "Séance"});
      },
  };
  const auto avant = Etat();
  Connecter(Modification);
  for (const auto& appel : cas) {
    EXPECT_EQ(TexteRefus(*Xi, appel), "Droits insuffisants");
    EXPECT_EQ(Etat(), avant);
  }
  Connecter(Utilisateur(base.Groupes()->NumeroGroupeAdministration()));
  for (const auto& appel : cas) EXPECT_EQ(TexteRefus(*Xi, appel), "");
  EXPECT_TRUE(Xi->ParametresModificationTraduction->GetAvecRemplacement());
  EXPECT_EQ(Traductions(), (TTraductions{{"Cours", "Séance"}}));
  EXPECT_EQ(Notif->Appels, 3);
}

// A write refused by the table at any step, or by the parameter store: the overrides, the switch and the
// subscribers as they were.
TEST_F(ServiceModificationTraduction, EcrituresRefuseesLaissentLaBaseIntacte) {
  EXPECT_EQ(Modifier({"Salle", "Cours"}, {"Local", "Séance"}), "");
  const auto avant = Etat();
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  const struct {
    const char* Cas;
    int Acceptees;
    std::vector<std::string> Defauts, Modifiees;
  } cas[] = {
      {"création", 0, {"Professeur"}, {"Formateur"}},
      {"modification", 0, {"Salle"}, {"Atelier"}},
      {"suppression", 0, {"Cours"}, {""}},
      {"la troisième écriture", 2, {"Salle", "Professeur", "Cours"}, {"Atelier", "Formateur", ""}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    refus->Acceptees = c.Acceptees;
    Xi->XiModificationTraduction->SetDelegue(refus.get());
    EXPECT_EQ(Modifier(c.Defauts, c.Modifiees), "Exception: écriture refusée");
    Xi->XiModificationTraduction->SetDelegue(nullptr);
    EXPECT_EQ(Etat(), avant);
  }
  TParametresModificationTraduction& p = *Xi->ParametresModificationTraduction;
  IPersistanceParametresBase* persistance = p.GetPersistance();
  TPersistanceRefus store;
  store.Refus = "AAvecRemplacement";
  p.SetPersistance(&store);
  EXPECT_EQ(Refus([&] { Service->ModifierAvecRemplacement(true); }), "Exception: refusé : AAvecRemplacement");
  p.SetPersistance(persistance);
  EXPECT_EQ(Etat(), avant);
}

}  // namespace
}  // namespace korvo::tests
