// The resource service: the deletion of a resource with everything that refers to it, in one nested transaction,
// and the teacher-diploma relations.
#include <set>
#include <tuple>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/requetes/DocumentJoint.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RelationProfesseurDiplome.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_RelationCoutProfesseur.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

namespace {

bool DroitSuppressionGenreRessource(TypeGenreRessource AGenre) {
  return DroitDuGenreRessource(AGenre, DroitSupprimerProfesseurs, DroitSupprimerClasses, DroitSupprimerTD,
                               DroitSupprimerSalles);
}

}  // namespace

void TServiceRessource::SupprimerDiplomePreferentiel(uint32_t AProfesseur, uint32_t ADiplome) {
  TBaseXiZK& b = *BaseZK();
  if (!DroitModifierProfesseurs()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
  VerifierModificationAutorisee(b.XiRessource, AProfesseur);
  VerifierModificationAutorisee(b.XiRessource, ADiplome);
  if (b.XiRessource->Contenu(AProfesseur)->Genre != Professeur ||
      !EstGenreDeClasse(b.XiRessource->Contenu(ADiplome)->Genre))
    DeclencherContexteIncorrect();
  if (const uint32_t n = TRelationProfesseurDiplome::GetNumeroRelationProfesseurDiplome(AProfesseur, ADiplome))
    b.XiRelationProfesseurDiplome->Supprimer(n);
}

void TServiceRessource::SupprimerRelationsProfesseurDiplome(uint32_t ARessource, TypeGenreRessource AGenre) {
  if (AGenre == Professeur) {
    for (uint32_t diplome : TRelationProfesseurDiplome::ListeDiplome(ARessource))
      SupprimerDiplomePreferentiel(ARessource, diplome);
  } else if (EstGenreDeClasse(AGenre)) {
    for (uint32_t professeur : TRelationProfesseurDiplome::ListeProfesseur(ARessource))
      SupprimerDiplomePreferentiel(professeur, ARessource);
  } else {
    DeclencherContexteIncorrect();
  }
}

void TServiceRessource::Supprimer(uint32_t ANumeroRessource) {
  TBaseXiZK& b = *BaseZK();
  if (ANumeroRessource == 0 || !b.XiRessource->ArticleExiste(ANumeroRessource)) return;
  EnTransaction([&] {
    try {
      VerifierSuppressionAutorisee(b.XiRessource, ANumeroRessource);
      TypeRessource r;
      b.XiRessource->LireArticleExistant(ANumeroRessource, r);
      if (!DroitSuppressionGenreRessource(r.Genre)) RefuserRessource<TResultatBaseDroitsInsuffisants>();
      // The rest of the cascade runs as in-process calls.
      CommeAppelInterne([&] {
        TRequetesZK* requetes = RequetesZK(b);
        if (!requetes) throw Exception("Requêtes de la base absentes");
        const uint32_t parent = EstGenrePartie(r.Genre) ? requetes->Ressources->RessourceMere(ANumeroRessource) : 0;
        if (!requetes->Cours->CoursDeRessource(ANumeroRessource).empty() ||
            !b.XiRelationDemandeReservationSalleInitiale->ChercherParNumeroRessource(ANumeroRessource).empty())
          RefuserRessource<TResultatBaseSuppressionImpossible>();
        if (r.NombreSalles > 1) ServiceDeBase<IServiceSalle>(b)->DissocierLesSallesDuGroupe(ANumeroRessource);
        if (r.Genre == TypeGenreRessource::Classe)
          if (const std::vector<uint32_t> partitions = b.XiPartition->ChercherParNumeroClasse(ANumeroRessource);
              !partitions.empty())
            Exiger(ServiceDeBase<IServicePartition>(b)->SupprimerTableau(partitions, true, OOT_AnnulerSiErreur));
        if (EstGenreDeClasse(r.Genre)) {
          std::set<uint32_t> programmes;
          for (uint32_t n : b.XiRelationProgrammeRessource->Numeros())
            if (const auto* rel = b.XiRelationProgrammeRessource->Contenu(n);
                rel && rel->NumeroRessource == ANumeroRessource)
              programmes.insert(rel->NumeroProgramme);
          for (uint32_t programme : programmes) {
            try {
              ServiceDeBase<IServiceProgramme>(b)->EnleverLeServiceAssocie(programme);
            } catch (...) {
              JournaliserExceptionCourante("Base", "Suppression d'une ressource : service associé d'un programme",
                                           TGraviteEchec::Avertissement);
            }
          }
        }
        if (EstGenrePartie(r.Genre))
          if (const uint32_t n = b.XiRelationRessourcePartition->ChercherParRessource(ANumeroRessource))
            b.XiRelationRessourcePartition->Supprimer(n);
        if (const std::vector<uint32_t> eleves =
                b.XiRelationRessourceEleve->EnsembleElevesDeRessource(ANumeroRessource);
            !eleves.empty()) {
          if (!DroitModifierEleves()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
          for (uint32_t eleve : eleves)
            Exiger(ServiceEleve(b)->RetirerDeLaRessource(eleve, ANumeroRessource, true, OOT_AnnulerSiErreur));
        }
        Exiger(ServiceDeBase<IServiceRessourceCursus>(b)->EnleverTousLesCursusDeLaRessource(ANumeroRessource,
                                                                                            OOT_AnnulerSiErreur));
        if (const std::vector<uint32_t> periodes =
                b.XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(ANumeroRessource);
            !periodes.empty())
          Exiger(ServiceDeBase<IServicePeriodeNotation>(b)->EnleverRessourcesTableau(periodes, {ANumeroRessource},
                                                                                     OOT_AnnulerSiErreur));
        Exiger(EnleverToutesLesProtections(ANumeroRessource, OOT_AnnulerSiErreur));
        {
          TXiRelationRessources& relations = *b.XiRelationRessources;
          const std::vector<uint32_t> numeros = relations.RelationsDeRessource(ANumeroRessource);
          TRef<IEditionResultatOperationTableau> resultat = CreerResultatSuppressionTableau(false);
          Exiger(OperationTableau(resultat.get(), &relations, numeros, OOT_AnnulerSiErreur,
                                  [&](uint32_t n) { EnTransaction([&] { relations.Supprimer(n); }); }));
        }
        Exiger(SupprimerTousLesLiens(ANumeroRessource, OOT_AnnulerSiErreur));
        if (EstGenreDeClasse(r.Genre)) {
          SupprimerRelationsProfesseurDiplome(ANumeroRessource, r.Genre);
          for (uint32_t n : b.XiRelationCoutProfesseur->ListeRelationsDePromotion(ANumeroRessource))
            b.XiRelationCoutProfesseur->Supprimer(n);
        }
        if (r.Genre == Salle)
          if (const std::vector<uint32_t> logisticiens =
                  b.XiRelationLogisticienSalle->ListeLogisticiensDeSalle(ANumeroRessource);
              !logisticiens.empty())
            ServiceDeBase<IServicePersonnel>(b)->EnleverLesSallesAssocieesPourTableau(logisticiens, {ANumeroRessource},
                                                                                      OOT_AnnulerSiErreur);
        Exiger(SupprimerDisponibilitesRessource(ANumeroRessource));
        Exiger(EnleverToutesLesMatieres(ANumeroRessource, OOT_AnnulerSiErreur));
        if (r.Genre != Groupe) {
          const TypeGenreFamilles famille =
              r.Genre == Professeur ? GF_Professeurs : (r.Genre == Salle ? GF_Salles : GF_Classes);
          if (const std::vector<uint32_t> rels =
                  b.XiRelationFamille->ListeRelationsDeElement(ANumeroRessource, famille);
              !rels.empty())
            Exiger(ServiceDeBase<IServiceFamille>(b)->SupprimerTableauRelationsFamille(rels, OOT_AnnulerSiErreur));
        }
        // A document that cannot be deleted does not stop the deletion.
        try {
          if (const std::vector<uint32_t> documents = TDocumentJoint::ListeDocumentsJointsDeRessource(ANumeroRessource);
              !documents.empty()) {
            const TRef<IResultat> resultat =
                ServiceDeBase<IServiceDocumentJoint>(b)->SupprimerTableau(documents, OOT_ContinuerSiErreur);
            if (resultat && resultat->EstErreur())
              JournaliserEchec("Base", "Suppression d'une ressource : documents joints", TexteComplet(resultat.get()),
                               TGraviteEchec::Avertissement);
          }
        } catch (...) {
          JournaliserExceptionCourante("Base", "Suppression d'une ressource : documents joints",
                                       TGraviteEchec::Avertissement);
        }
        if (r.Genre == Professeur) {
          TRef<IServiceProfesseur> professeurs = ServiceDeBase<IServiceProfesseur>(b);
          professeurs->EnleverQuotites(ANumeroRessource);
          std::ignore = professeurs->SupprimerAffectationsCoutPromo(ANumeroRessource);
          if (const std::vector<uint32_t> programmes = b.XiProgramme->ChercherParNoRessource(ANumeroRessource);
              !programmes.empty())
            Exiger(ServiceDeBase<IServiceProgramme>(b)->SupprimerTableau(programmes, OOT_AnnulerSiErreur));
          ServiceDeBase<IServiceLettreEnvoyee>(b)->GererSuppressionCibleOuDestinataire(GI_Enseignant, ANumeroRessource);
          ServiceDeBase<IServiceSMSEnvoye>(b)->GererSuppressionCibleOuDestinataire(GI_Enseignant, ANumeroRessource);
          SupprimerRelationsProfesseurDiplome(ANumeroRessource, Professeur);
        }
        // The credentials of a teacher or a room.
        if (r.Genre == Professeur || r.Genre == Salle) {
          TXiAuthentifiant& authentifiants = *b.XiAuthentifiant;
          while (const uint32_t n = AuthentifiantDe(ANumeroRessource, r.Genre)) authentifiants.Supprimer(n);
        }
        b.XiRessource->Supprimer(ANumeroRessource);
        if (parent != 0 && b.XiRessource->ArticleExiste(parent)) MettreAJourCouleursParties(parent);
      });
    } catch (EResultat& e) {
      e.AjouterResultatParent(TRef<IResultat>(CreerRef<TResultatBaseSuppressionImpossible>()));
      throw;
    }
  });
}

TRef<IResultat> TServiceRessource::SupprimerTableau(const TTableau& ATableauRessources,
                                                    TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiRessource, ATableauRessources, AOption,
                          [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
