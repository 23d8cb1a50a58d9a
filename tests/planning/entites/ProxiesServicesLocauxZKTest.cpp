// The registry of a planning base's local services: the planning services composed over the base, then the entity
// services in the registry's order, each reachable through the accessors; the guard every guarded entity service
// holds remote callers to.
#include "planning/entites/ProxiesServicesLocauxZK.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "DossierTemporaire.h"
#include "EntitesEssai.h"
#include "SourceUtilisateursEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ServiceZK_ActiviteEntreprise.h"
#include "planning/entites/ServiceZK_Authentifiant.h"
#include "planning/entites/ServiceZK_AvantageEnNature.h"
#include "planning/entites/ServiceZK_Civilite.h"
#include "planning/entites/ServiceZK_CoutHoraire.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_MotifAnnulation.h"
#include "planning/entites/ServiceZK_Pays.h"
#include "planning/entites/ServiceZK_Ponderation.h"
#include "planning/entites/ServiceZK_RelationEleveResponsable.h"
#include "planning/entites/ServiceZK_Responsable.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/entites/ServiceZK_Situation.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/entites/ServiceZK_TypologieCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CoutHoraire.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ServiceBaseTransactionnel.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServicesVoisinsCours.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

TEST(ProxiesServicesLocauxZK, ComposeLesServicesDePlanningPuisLesEntites) {
  DossierTemporaire dossier;
  std::unique_ptr<TBaseXiZK> xi(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>()));
  TNetBaseZK net(xi.get());
  ASSERT_FALSE(net.Creer((dossier / "Lycee.zek").string()));
  TRef<ISourceUtilisateurs> source(TSourceUtilisateursEssai::Standard());
  TListeProxiesServicesInvocables planning;
  ComposerServicesPlanning(&planning, &net, xi.get(), nullptr, source);

  TProxiesServicesLocauxZK liste(xi.get(), &net, source);
  EXPECT_GE(liste.Nombre(), planning.Nombre());
  EXPECT_TRUE(liste.GetService<IServiceCours>());
  EXPECT_TRUE(liste.GetService<IServiceRessource>());
  EXPECT_TRUE(ServiceDemandeReservation(liste));
  // The entity services after the planning ones, in the registry's order, each for the planning client.
  std::vector<TGUID> ordre;
  for (const TRef<IProxyServiceInvocable>& p : liste.TableauProxies(MasqueClientsTous))
    ordre.push_back(p->GetGuidService());
  const auto position = [&](const TGUID& AGuid) {
    return std::find(ordre.begin(), ordre.end(), AGuid) - ordre.begin();
  };
  const TGUID entites[] = {IServiceActiviteEntreprise::IID,
                           IServiceAnnulationCours::IID,
                           IServiceAppel::IID,
                           IServiceAppreciation::IID,
                           IServiceAuthentifiant::IID,
                           IServiceAvantageEnNature::IID,
                           IServiceCivilite::IID,
                           IServiceCoutHoraire::IID,
                           IServiceDemandeReservation::IID,
                           IServiceFamille::IID,
                           IServiceLettreEnvoyee::IID,
                           IServiceMotifAnnulation::IID,
                           IServicePays::IID,
                           IServicePonderation::IID,
                           IServiceRelationEleveResponsable::IID,
                           IServiceResponsable::IID,
                           IServiceSituation::IID,
                           IServiceSMSEnvoye::IID,
                           IServiceSousFamille::IID,
                           IServiceTypologieCours::IID};
  EXPECT_GT(position(entites[0]), position(IServiceEleve::IID));
  // The absences' service first of the entities.
  EXPECT_GT(position(entites[0]), position(IServiceAbsenceEleve::IID));
  EXPECT_GT(position(IServiceAbsenceEleve::IID), position(IServiceEleve::IID));
  EXPECT_EQ(liste.GetProxy(IServiceAbsenceEleve::IID)->TypesClients(), MasqueClientsPlanning);
  for (size_t i = 0; i < std::size(entites); ++i) {
    SCOPED_TRACE(entites[i].EnChaine());
    ASSERT_LT(position(entites[i]), static_cast<std::ptrdiff_t>(ordre.size()));
    EXPECT_EQ(liste.GetProxy(entites[i])->TypesClients(), MasqueClientsPlanning);
    if (i > 0) EXPECT_GT(position(entites[i]), position(entites[i - 1]));
  }
  liste.Vider();
}

using GardeDesEntites = EntitesServies;

// Every operation of the guarded services, from the network: refused to a consultation user before anything
// changes ("Droits insuffisants"), carried out for a user who may modify the base.
TEST_F(GardeDesEntites, ConsultationRefuseeModificationAdmise) {
  uint32_t cours = 0, activite = 0, avantage = 0, civilite = 0, cout = 0, appel = 0, motif = 0, pays = 0,
           ponderation = 0;
  AppelEnTransaction(*Xi, [&] { cours = P->Cours(APoser, 0, 1, DomaineAnneeComplete); });
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"activité ajoutée", [&] { Distant<IServiceActiviteEntreprise>()->Ajouter("Chimie", activite); }},
      {"activité modifiée", [&] { Distant<IServiceActiviteEntreprise>()->Modifier(activite, "Pharmacie"); }},
      {"activité supprimée", [&] { Distant<IServiceActiviteEntreprise>()->Supprimer(activite); }},
      {"appel créé", [&] { Distant<IServiceAppel>()->Creer(cours, 3, appel); }},
      {"appel supprimé", [&] { Distant<IServiceAppel>()->Supprimer(appel); }},
      {"avantage créé", [&] { Distant<IServiceAvantageEnNature>()->Creer("Navette", avantage); }},
      {"avantage renommé", [&] { Distant<IServiceAvantageEnNature>()->ModifierLibelle(avantage, "Car"); }},
      {"avantage supprimé", [&] { Distant<IServiceAvantageEnNature>()->Supprimer(avantage); }},
      {"civilité créée", [&] { Distant<IServiceCivilite>()->Creer("Dr", civilite); }},
      {"civilité supprimée", [&] { Distant<IServiceCivilite>()->Supprimer(civilite); }},
      {"coût créé", [&] { Distant<IServiceCoutHoraire>()->Creer(42.5, cout); }},
      {"coût modifié", [&] { Distant<IServiceCoutHoraire>()->Modifier(cout, 43.0); }},
      {"coût supprimé", [&] { Distant<IServiceCoutHoraire>()->Supprimer(cout); }},
      {"motif créé", [&] { Distant<IServiceMotifAnnulation>()->Creer("Grève", false, motif); }},
      {"motif supprimé", [&] { Distant<IServiceMotifAnnulation>()->Supprimer(motif); }},
      {"pays créé", [&] { Distant<IServicePays>()->Creer("Belgique", "Belge", "BE", pays); }},
      {"pays supprimé", [&] { Distant<IServicePays>()->Supprimer(pays); }},
      {"pondération créée", [&] { Distant<IServicePonderation>()->CreerPonderation(1, 2, ponderation); }},
      {"pondération supprimée", [&] { Distant<IServicePonderation>()->SupprimerPonderation(ponderation); }},
  };
  const auto etat = [&] {
    return std::make_tuple(Articles(Xi->XiActiviteEntreprise), Articles(Xi->XiAppel), Articles(Xi->XiAvantageEnNature),
                           Articles(Xi->XiCivilite), Articles(Xi->XiCoutHoraire), Articles(Xi->XiMotifAnnulation),
                           Articles(Xi->XiPays), Articles(Xi->XiPonderation));
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const auto avant = etat();
    Connecter(Consultation);
    try {
      c.Appel();
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Droits insuffisants");
    }
    EXPECT_EQ(etat(), avant);
    Connecter(Modification);
    c.Appel();
    EXPECT_NE(etat(), avant);
  }
}

}  // namespace
}  // namespace korvo::tests
