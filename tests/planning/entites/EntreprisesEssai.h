// What the company and internship-supervisor tests share: the served entity services with the label articles a
// company or a supervisor names, one family of both genres with two sub-families, letters and SMS sent to a person
// about a student (the real services, their documents beside the base), and a user who may modify the base but has
// not the right of access to internships.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "EntitesEssai.h"
#include "planning/entites/ServiceZK_Entreprise.h"
#include "planning/entites/ServiceZK_LettreEnvoyee.h"
#include "planning/entites/ServiceZK_MaitreDeStage.h"
#include "planning/entites/ServiceZK_SMSEnvoye.h"
#include "planning/entites/ServiceZK_SousFamille.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_Lieu.h"
#include "planning/schema/TableZK_Pays.h"
#include "planning/schema/TableZK_Province.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_SMSEnvoye.h"
#include "planning/services/ServiceZK_Famille.h"

namespace korvo::tests {

class EntreprisesServies : public EntitesServies {
 protected:
  EntreprisesServies() {
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
    AppelEnTransaction(*Xi, [&] {
      Eleve = P->Eleve("Sand");
      Civilite = Xi->XiCivilite->CreerArticle(TypeCivilite{0, "Dr"});
      Pays = Xi->XiPays->CreerArticle(TypePays{0, "BE", "Belgique", "Belge"});
      Province = Xi->XiProvince->CreerArticle(TypeProvince{0, "Liège"});
      Ville = Xi->XiLieu->CreerArticle(TypeLieu{0, 0, "Spa"});
      Activite = Xi->XiActiviteEntreprise->CreerArticle(TypeActiviteEntreprise{0, "Chimie"});
      Fonction = Xi->XiFonctionDansEntreprise->CreerArticle(TypeFonctionDansEntreprise{0, "Gérant"});
      Copie = Xi->XiCopieUtilisateur->CreerArticle(TypeCopieUtilisateur{0, 0, "Verne", "Jules", 0});
      uint32_t famille = 0;
      ServiceFamille(*Liste)->Creer(GenresFamilles({GF_Entreprises, GF_MaitresDeStage}), "Réseau", famille);
      ServiceSousFamille(*Liste)->Creer("Partenaires", famille, SousFamilles[0]);
      ServiceSousFamille(*Liste)->Creer("Anciens", famille, SousFamilles[1]);
    });
    TypeEnsembleDroits droits = TousLesDroits();
    droits.Retirer(65);
    SansStages = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(droits)));
  }

  uint32_t Entreprise(const std::string& ANom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { korvo::ServiceEntreprise(*Liste)->Creer(ANom, n); });
    return n;
  }
  uint32_t Maitre(const std::string& ANom, uint32_t AEntreprise) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] { korvo::ServiceMaitreDeStage(*Liste)->Creer(ANom, "Jean", AEntreprise, n); });
    return n;
  }
  // A letter to the person about the student, an SMS about the person to the person, and its membership of both
  // sub-families.
  void Suivre(TypeGenreIndividu AGenre, TypeGenreFamilles AFamille, uint32_t APersonne, const std::string& ANom) {
    AppelEnTransaction(*Xi, [&] {
      uint32_t lettre = 0, sms = 0, relation = 0;
      std::ignore = ServiceLettreEnvoyee(*Liste)->Creer(
          ANom + ".pdf", std::vector<uint8_t>{'%', 'P'}, AGenre, ANom, APersonne, GI_Etudiant, "Sand", "2nde A", Eleve,
          CM_Absenteisme, TDateTime(46000.5), "Convention", 0, 0, MediaLettreEnvoyee({MLE_Lettre}), lettre);
      std::ignore = ServiceSMSEnvoye(*Liste)->Creer("", TDateTime(46000.25), AGenre, ANom, "", APersonne, AGenre, ANom,
                                                    "+33600000000", APersonne, "Rappel", 0, "Bonjour", sms);
      for (uint32_t s : SousFamilles)
        ServiceFamille(*Liste)->AjouterSousFamilleAElement(s, AFamille, APersonne, relation);
      Lettres.push_back(lettre);
      SMS.push_back(sms);
    });
  }
  // The person's number on each letter and SMS (recipient, then target), in creation order, and its memberships.
  std::vector<uint32_t> Traces(TypeGenreFamilles AFamille, uint32_t APersonne) {
    std::vector<uint32_t> t;
    for (uint32_t l : Lettres) t.push_back(Xi->XiLettreEnvoyee->Contenu(l)->NumeroDestinataire);
    for (uint32_t s : SMS) {
      t.push_back(Xi->XiSMSEnvoye->Contenu(s)->NumeroDestinataire);
      t.push_back(Xi->XiSMSEnvoye->Contenu(s)->NumeroCible);
    }
    t.push_back(static_cast<uint32_t>(Xi->XiRelationFamille->ListeRelationsDeElement(APersonne, AFamille).size()));
    return t;
  }
  // Every record a company's or a supervisor's operation may write.
  auto Etat() {
    return std::make_tuple(Articles(Xi->XiEntreprise), Articles(Xi->XiMaitreDeStage), Articles(Xi->XiLettreEnvoyee),
                           Articles(Xi->XiSMSEnvoye), Articles(Xi->XiRelationFamille), EmpreintePlanning(*Xi));
  }

  uint32_t Eleve = 0, Civilite = 0, Pays = 0, Province = 0, Ville = 0, Activite = 0, Fonction = 0, Copie = 0;
  uint32_t SousFamilles[2] = {0, 0};
  std::vector<uint32_t> Lettres, SMS;
  uint32_t SansStages = 0;  // may modify the base, has not the right of access to internships
};

}  // namespace korvo::tests
