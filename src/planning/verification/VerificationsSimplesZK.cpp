#include "planning/verification/VerificationsSimplesZK.h"

#include <cstring>
#include <map>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesDemandeReservation.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableCP_LettreEnvoyee.h"
#include "planning/schema/TableCP_SMSEnvoye.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_ProtectionCours.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/Type_DemandeReservation.h"
#include "planning/schema/Type_OptionsMaquette.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "planning/verification/VerificateurTable.h"
#include "planning/verification/VerificationsCopiesZK.h"
#include "planning/verification/VerificationsCoursZK.h"
#include "planning/verification/VerificationsNotationZK.h"
#include "planning/verification/VerificationsRessourcesZK.h"
#include "serialisation/Valeurs/I_Disponibilites.h"

namespace korvo {

// ---- Services of the own repairs ----

namespace {

[[noreturn]] void ServiceAbsent(std::string_view nom) {
  throw Exception(Format(VerificationsSimplesZK_RS_ServiceAbsent, {nom}));
}

// The base's registered services; the services no series provides yet raise.
class TServicesReparationsBase : public TServicesReparationsZK {
 public:
  explicit TServicesReparationsBase(TBaseXiZK& base) : FBase(base) {}
  void ModifierCiviliteEleve(uint32_t eleve, uint32_t civilite) override {
    TRef<IServiceEleve> service = ServiceDeBase<IServiceEleve>(FBase);
    if (!service) ServiceAbsent("IServiceEleve");
    service->ModifierCivilite(eleve, civilite);
  }
  void ModifierCiviliteResponsable(uint32_t, uint32_t) override { ServiceAbsent("IServiceResponsable"); }
  void ModifierCiviliteProfesseur(uint32_t professeur, uint32_t civilite) override {
    TRef<IServiceProfesseur> service = ServiceProfesseur(FBase);
    if (!service) ServiceAbsent("IServiceProfesseur");
    service->ModifierCivilite(professeur, civilite);
  }
  void SupprimerCivilite(uint32_t) override { ServiceAbsent("IServiceCivilite"); }
  void ModifierGenreEtablissement(uint32_t, uint32_t) override { ServiceAbsent("IServiceEtablissement"); }
  void SupprimerGenreEtablissement(uint32_t) override { ServiceAbsent("IServiceGenreEtablissement"); }
  void SupprimerMatiere(uint32_t matiere) override {
    TRef<IServiceMatiere> service = ServiceMatiere(FBase);
    if (!service) ServiceAbsent("IServiceMatiere");
    TRef<IResultat> resultat = service->Supprimer(matiere);
    if (resultat && resultat->EstErreur()) throw Exception(resultat->GetTexte());
  }
  void ModifierLibelleMatiere(uint32_t matiere, const std::string& libelle) override {
    TRef<IServiceMatiere> service = ServiceMatiere(FBase);
    if (!service) ServiceAbsent("IServiceMatiere");
    service->ModifierLibelle(matiere, libelle);
  }

 private:
  TBaseXiZK& FBase;
};

std::unique_ptr<TServicesReparationsZK> Services(TBaseXiZK& base) {
  std::unique_ptr<TServicesReparationsZK> services = FabriqueServicesReparationsZK()(base);
  if (!services) ServiceAbsent("TServicesReparationsZK");
  return services;
}

template <class T>
const T* Lire(const TAccesArticles& acces, uint32_t numero) {
  return static_cast<const T*>(acces.Contenu(numero));
}

// The number of grid places of a week: the place of an unplaced course.
int32_t NonPlace(TBaseXiZK& base) { return base.ParametresTemps ? base.ParametresTemps->GetPlacesParSemaine() : 0; }

}  // namespace

TFabriqueServicesReparationsZK& FabriqueServicesReparationsZK() {
  static TFabriqueServicesReparationsZK fabrique = [](TBaseXiZK& base) -> std::unique_ptr<TServicesReparationsZK> {
    return std::make_unique<TServicesReparationsBase>(base);
  };
  return fabrique;
}

// ---- Letters and SMS ----

bool IndividuExiste(TBaseXiZK& base, int32_t genre, uint32_t numero) {
  TXiClientServeur_* table = nullptr;
  switch (genre) {
    case 0:
      table = base.XiRessource;
      break;
    case 1:
      table = base.XiEleve;
      break;
    case 2:
      table = base.XiResponsable;
      break;
    case 3:
      table = base.XiPersonnel;
      break;
    case 4:
      table = base.XiEntreprise;
      break;
    case 5:
      table = base.XiMaitreDeStage;
      break;
    default:
      return true;
  }
  return table && table->Xi().ArticleExiste(numero);
}

template <class T, bool Cible>
TRef<IErreur> TVerificateurIndividuEnvoi<T, Cible>::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  const T* envoi = Lire<T>(*this->FAcces, numero);
  TBaseXiZK* base = this->GetBaseXiZK();
  if (!envoi || !base) return nullptr;
  const uint32_t individu = Cible ? envoi->NumeroCible : envoi->NumeroDestinataire;
  const int32_t genre = Cible ? envoi->_GenreCible : envoi->_GenreDestinataire;
  if (individu == 0 || IndividuExiste(*base, genre, individu)) return nullptr;
  return this->GenerationErreurStandard(
      LireChaine(Cible ? VerificationsSimplesZK_RS_CibleIncorrecte : VerificationsSimplesZK_RS_DestinataireIncorrect),
      numero);
}

template class TVerificateurIndividuEnvoi<TypeLettreEnvoyeeCP, false>;
template class TVerificateurIndividuEnvoi<TypeLettreEnvoyeeCP, true>;
template class TVerificateurIndividuEnvoi<TypeSMSEnvoyeCP, false>;
template class TVerificateurIndividuEnvoi<TypeSMSEnvoyeCP, true>;

namespace {

// ---- Roll calls ----

class TVerificateurNumeroCours : public TVerificationArticleZKCorrectionSuppression {
  KORVO_CLASSE(TVerificateurNumeroCours, TVerificationArticleZKCorrectionSuppression)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeAppel* appel = Lire<TypeAppel>(*FAcces, numero);
    TBaseXiZK* base = GetBaseXiZK();
    if (!appel || !base || !base->XiCours->EstCoursPere(appel->NumeroCours)) return nullptr;
    return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_AppelCoursPere), numero);
  }
};

// ---- Civilities ----

class TVerificateurCiviliteVide : public TVerificationArticleZK {
  KORVO_CLASSE(TVerificateurCiviliteVide, TVerificationArticleZK)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeCivilite* civilite = Lire<TypeCivilite>(*FAcces, numero);
    if (!civilite || !civilite->Nom.empty()) return nullptr;
    return GenerationErreurStandard(Format(VerificationsSimplesZK_RS_CiviliteVide, {numero}), numero);
  }
  TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle*) override {
    TBaseXiZK& base = *GetBaseXiZK();
    std::unique_ptr<TServicesReparationsZK> services = Services(base);
    for (uint32_t eleve : *base.XiEleve)
      if (base.XiEleve->Contenu(eleve)->NumeroCivilite == numero) services->ModifierCiviliteEleve(eleve, 0);
    for (uint32_t responsable : *base.XiResponsable)
      if (base.XiResponsable->Contenu(responsable)->NumeroCivilite == numero)
        services->ModifierCiviliteResponsable(responsable, 0);
    for (uint32_t ressource : *base.XiRessource) {
      const TypeRessource* r = base.XiRessource->Contenu(ressource);
      if (r->Genre == Professeur && r->NumeroCivilite == numero) services->ModifierCiviliteProfesseur(ressource, 0);
    }
    services->SupprimerCivilite(numero);
    return nullptr;
  }
};

// ---- Booking requests ----

class TVerificateurDemandeReservationNumeroHistorique : public TVerificationArticleZK {
  KORVO_CLASSE(TVerificateurDemandeReservationNumeroHistorique, TVerificationArticleZK)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeDemandeReservation* demande = Lire<TypeDemandeReservation>(*FAcces, numero);
    TBaseXiZK* base = GetBaseXiZK();
    TRequetesZK* requetes = base ? RequetesZK(*base) : nullptr;
    if (!demande || !requetes || !requetes->DemandeReservation) return nullptr;
    const bool historique = requetes->DemandeReservation->HistoriqueDeCours(numero) != 0;
    const auto etat = static_cast<int32_t>(demande->EtatDemande);
    if (etat >= 1 && etat <= 3 && !historique)
      return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_DemandeSansHistorique), numero);
    if (etat == 0 && historique)
      return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_DemandeAvecHistorique), numero);
    return nullptr;
  }
};

class TVerificateurDemandeReservationHistoriqueCoursPlace : public TVerificationArticleZKCorrectionModification {
  KORVO_CLASSE(TVerificateurDemandeReservationHistoriqueCoursPlace, TVerificationArticleZKCorrectionModification)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const auto* historique = Lire<TypeDemandeReservationHistoriqueCours>(*FAcces, numero);
    if (!historique || historique->Place <= NonPlace(*GetBaseXiZK())) return nullptr;
    return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_PlaceNonPlace), numero);
  }
  void CorrigerArticle(void* article) override {
    static_cast<TypeDemandeReservationHistoriqueCours*>(article)->Place = NonPlace(*GetBaseXiZK());
  }
};

// ---- Unavailabilities ----

// Weeks outside 1 to 52 in the set's bits.
bool SemainesHorsAnnee(const TypeDomaine& domaine) {
  return (domaine.Valeur() & 0x00FFFFFFFFFFFFFFull & ~MasqueSemainesValides) != 0;
}

template <class T>
class TVerificateurPlacesEtDomaineDe : public TVerificationArticleZK {
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const T* indispo = Lire<T>(*FAcces, numero);
    if (!indispo) return nullptr;
    const int32_t nonPlace = NonPlace(*GetBaseXiZK());
    if (indispo->PlaceFin > nonPlace - 1 || indispo->PlaceFin < indispo->PlaceDebut ||
        SemainesHorsAnnee(indispo->DomaineDisponibilite))
      return GenerationErreurStandard(Format(Message(), {numero}), numero);
    return nullptr;
  }
  TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle*) override {
    std::shared_ptr<void> copie = FAcces->Copie(numero);
    T& indispo = *static_cast<T*>(copie.get());
    const int32_t nonPlace = NonPlace(*GetBaseXiZK());
    if (indispo.PlaceFin > nonPlace - 1) indispo.PlaceFin = nonPlace - 1;
    if (indispo.PlaceDebut > indispo.PlaceFin) indispo.PlaceDebut = indispo.PlaceFin;
    indispo.DomaineDisponibilite = TypeDomaine::DepuisValeur(indispo.DomaineDisponibilite.Valeur() &
                                                             (MasqueSemainesValides | 0xFF00000000000000ull));
    return ModificationArticle(numero, copie.get());
  }

 protected:
  virtual const TChaineRessource& Message() const = 0;
};

}  // namespace

namespace disponibilitecours {
class TVerificateurPlacesEtDomaine : public TVerificateurPlacesEtDomaineDe<TypeDisponibiliteCours> {
  KORVO_CLASSE(TVerificateurPlacesEtDomaine, TVerificationArticleZK)
  const TChaineRessource& Message() const override { return VerificationsSimplesZK_RS_IndispoCours; }
};
}  // namespace disponibilitecours

namespace disponibiliteressource {
class TVerificateurPlacesEtDomaine : public TVerificateurPlacesEtDomaineDe<TypeDisponibiliteRessource> {
  KORVO_CLASSE(TVerificateurPlacesEtDomaine, TVerificationArticleZK)
  const TChaineRessource& Message() const override { return VerificationsSimplesZK_RS_IndispoRessource; }
};
}  // namespace disponibiliteressource

namespace {

// ---- Print formats ----

class TVerificateurFormatImpressionPerso : public TVerificationArticleZKCorrectionSuppression {
  KORVO_CLASSE(TVerificateurFormatImpressionPerso, TVerificationArticleZKCorrectionSuppression)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeFormatImpression* format = Lire<TypeFormatImpression>(*FAcces, numero);
    TBaseXiZK* base = GetBaseXiZK();
    if (!format || !base) return nullptr;
    const TypeFichierExterne* fichier = base->XiFichierExterne->Contenu(format->NumeroFichierExterne);
    if (!fichier)
      return GenerationErreurStandard(Format(VerificationsSimplesZK_RS_FormatSansFichier, {numero}), numero);
    if ((format->GenreFormat == GFI_Modele && fichier->Genre != 4) ||
        (format->GenreFormat == GFI_FormatPerso && fichier->Genre != 5))
      return GenerationErreurStandard(Format(VerificationsSimplesZK_RS_FormatMauvaisGenre, {numero}), numero);
    return nullptr;
  }
};

// ---- Kinds of establishment ----

class TVerificateurGenreEtablissementVide : public TVerificationArticleZK {
  KORVO_CLASSE(TVerificateurGenreEtablissementVide, TVerificationArticleZK)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeGenreEtablissement* genre = Lire<TypeGenreEtablissement>(*FAcces, numero);
    if (!genre || !genre->Libelle.empty()) return nullptr;
    return GenerationErreurStandard(Format(VerificationsSimplesZK_RS_GenreEtablissementVide, {numero}), numero);
  }
  TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle*) override {
    TBaseXiZK& base = *GetBaseXiZK();
    std::unique_ptr<TServicesReparationsZK> services = Services(base);
    for (uint32_t etablissement : *base.XiEtablissement)
      if (base.XiEtablissement->Contenu(etablissement)->NumeroGenreEtablissement == numero)
        services->ModifierGenreEtablissement(etablissement, 0);
    services->SupprimerGenreEtablissement(numero);
    return nullptr;
  }
};

// ---- Report templates ----

template <class T>
class TVerificateurOptionVieScolaireDe : public TVerificationArticleZKCorrectionModification {
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const T* maquette = Lire<T>(*FAcces, numero);
    if (!maquette) return nullptr;
    const uint32_t options = maquette->OptionsAffichageVieScolaire;
    if (!(options & OptionMaquette(TOVSRB_AfficherHeuresCoursObligatoireManques)) ||
        (options &
         (OptionMaquette(TOVSRB_AfficherAbsencesJustifiees) | OptionMaquette(TOVSRB_AfficherAbsencesInjustifiees))))
      return nullptr;
    return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_OptionsMaquette), numero);
  }
  void CorrigerArticle(void* article) override {
    auto& options = static_cast<T*>(article)->OptionsAffichageVieScolaire;
    options = static_cast<TypeEnsembleOptionVieScolairePourReleveEtBulletin>(
        options & ~OptionMaquette(TOVSRB_AfficherHeuresCoursObligatoireManques));
  }
};

}  // namespace

namespace maquettebulletin {
class TVerificateurOptionVieScolairePourReleveEtBulletin
    : public TVerificateurOptionVieScolaireDe<TypeMaquetteBulletin> {
  KORVO_CLASSE(TVerificateurOptionVieScolairePourReleveEtBulletin, TVerificationArticleZKCorrectionModification)
};
}  // namespace maquettebulletin

namespace maquettereleve {
class TVerificateurOptionVieScolairePourReleveEtBulletin : public TVerificateurOptionVieScolaireDe<TypeMaquetteReleve> {
  KORVO_CLASSE(TVerificateurOptionVieScolairePourReleveEtBulletin, TVerificationArticleZKCorrectionModification)
};
}  // namespace maquettereleve

namespace {

// ---- Subjects ----

// A stored Boolean's byte, whatever it holds.
uint8_t OctetBooleen(const bool& valeur) {
  uint8_t octet;
  std::memcpy(&octet, &valeur, 1);
  return octet;
}

class TVerificateurMatiereBoolean : public TVerificationArticleZKCorrectionModification {
  KORVO_CLASSE(TVerificateurMatiereBoolean, TVerificationArticleZKCorrectionModification)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeMatiere* matiere = Lire<TypeMatiere>(*FAcces, numero);
    if (!matiere || (OctetBooleen(matiere->EstPublie) <= 1 && OctetBooleen(matiere->NonImprimable) <= 1))
      return nullptr;
    return GenerationErreurStandard(Format(VerificationsSimplesZK_RS_MatiereBooleen, {numero}), numero);
  }
  void CorrigerArticle(void* article) override {
    auto& matiere = *static_cast<TypeMatiere*>(article);
    for (bool* champ : {&matiere.EstPublie, &matiere.NonImprimable}) {
      const uint8_t octet = OctetBooleen(*champ) != 0 ? 1 : 0;
      std::memcpy(champ, &octet, 1);
    }
  }
};

class TVerificateurMatiereVide : public TVerificationArticleZK {
  KORVO_CLASSE(TVerificateurMatiereVide, TVerificationArticleZK)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeMatiere* matiere = Lire<TypeMatiere>(*FAcces, numero);
    if (!matiere || !matiere->Libelle.empty()) return nullptr;
    return GenerationErreurStandard(Format(VerificationsSimplesZK_RS_MatiereVide, {numero}), numero);
  }
  TRef<IErreur> Corriger(uint32_t numero, TOptionsVerificationArticle*) override {
    std::unique_ptr<TServicesReparationsZK> services = Services(*GetBaseXiZK());
    try {
      services->SupprimerMatiere(numero);
    } catch (const std::exception&) {
      // The subject stays (it is referenced): renamed instead, the refusal journalled.
      JournaliserExceptionCourante("Verification", "TVerificateurMatiereVide");
      services->ModifierLibelleMatiere(numero, LireChaine(VerificationsSimplesZK_RS_MatiereARenommer));
    }
    return nullptr;
  }
};

// ---- Course memos and protections ----

class TVerificateurCoursDeMemoCours : public TVerificationArticleZKCorrectionSuppression {
  KORVO_CLASSE(TVerificateurCoursDeMemoCours, TVerificationArticleZKCorrectionSuppression)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    TBaseXiZK* base = GetBaseXiZK();
    if (!base || !base->XiCours->ChercherParNumeroMemo(numero).empty()) return nullptr;
    return GenerationErreurStandard(Format(VerificationsSimplesZK_RS_MemoSansCours, {numero}), numero);
  }
};

class TVerificateurParenteCoursDeProtectionCours : public TVerificationArticleZKCorrectionSuppression {
  KORVO_CLASSE(TVerificateurParenteCoursDeProtectionCours, TVerificationArticleZKCorrectionSuppression)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeProtectionCours* protection = Lire<TypeProtectionCours>(*FAcces, numero);
    TBaseXiZK* base = GetBaseXiZK();
    if (!protection || !base || !base->XiCours->Xi().ArticleExiste(protection->NumeroCours) ||
        !base->XiCours->EstCoursFils(protection->NumeroCours))
      return nullptr;
    return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_ProtectionCoursFils), numero);
  }
};

// ---- Teachers' quotas ----

class TVerificateurQuotitesGenre : public TVerificationArticleZKCorrectionSuppression {
  KORVO_CLASSE(TVerificateurQuotitesGenre, TVerificationArticleZKCorrectionSuppression)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeQuotitesProfesseur* quotite = Lire<TypeQuotitesProfesseur>(*FAcces, numero);
    TBaseXiZK* base = GetBaseXiZK();
    if (!quotite || !base) return nullptr;
    const TypeRessource* ressource = base->XiRessource->Contenu(quotite->NumeroProfesseur);
    if (ressource && ressource->Genre == Professeur) return nullptr;
    return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_QuotiteNonProfesseur), numero);
  }
};

// ---- Cancelled courses' resources ----

class TVerificateurRelationAnnulationCoursRessourceDomaine : public TVerificationArticleZKCorrectionModification {
  KORVO_CLASSE(TVerificateurRelationAnnulationCoursRessourceDomaine, TVerificationArticleZKCorrectionModification)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const auto* relation = Lire<TypeRelationAnnulationCoursRessource>(*FAcces, numero);
    const TypeAnnulationCours* annulation = Annulation(relation);
    if (!annulation || relation->DomaineRelation <= annulation->DomaineAnnulation) return nullptr;
    return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_DomaineAnnulation), numero);
  }
  void CorrigerArticle(void* article) override {
    auto& relation = *static_cast<TypeRelationAnnulationCoursRessource*>(article);
    if (const TypeAnnulationCours* annulation = Annulation(&relation))
      relation.DomaineRelation.Intersecter(annulation->DomaineAnnulation);
  }

 private:
  const TypeAnnulationCours* Annulation(const TypeRelationAnnulationCoursRessource* relation) const {
    TBaseXiZK* base = GetBaseXiZK();
    return relation && base ? base->XiAnnulationCours->Contenu(relation->NumeroAnnulationCours) : nullptr;
  }
};

// ---- Students' parents ----

class TVerificateurNiveauDeRelationEleveResponsable : public TVerificationArticleZKCorrectionSuppression {
  KORVO_CLASSE(TVerificateurNiveauDeRelationEleveResponsable, TVerificationArticleZKCorrectionSuppression)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const auto* relation = Lire<TypeRelationEleveResponsable>(*FAcces, numero);
    if (!relation || (relation->Niveau != 0 && relation->Niveau <= 2)) return nullptr;
    return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_NiveauIncorrect), numero);
  }
};

// ---- Family relations ----

class TVerificateurCoursPere : public TVerificationArticleZKCorrectionSuppression {
  KORVO_CLASSE(TVerificateurCoursPere, TVerificationArticleZKCorrectionSuppression)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeRelationFamille* relation = Lire<TypeRelationFamille>(*FAcces, numero);
    TBaseXiZK* base = GetBaseXiZK();
    if (!relation || !base || relation->GenreFamille != GF_Cours ||
        !base->XiCours->EstCoursPere(relation->NumeroElement))
      return nullptr;
    return GenerationErreurStandard(LireChaine(VerificationsSimplesZK_RS_FamilleCoursPere), numero);
  }
};

class TVerificateurCoherenceGenreFamille : public TVerificationArticleZKCorrectionSuppression {
  KORVO_CLASSE(TVerificateurCoherenceGenreFamille, TVerificationArticleZKCorrectionSuppression)
 public:
  TRef<IErreur> Tester(uint32_t numero, TOptionsVerificationArticle*) override {
    const TypeRelationFamille* relation = Lire<TypeRelationFamille>(*FAcces, numero);
    TBaseXiZK* base = GetBaseXiZK();
    if (!relation || !base || Coherente(*base, *relation)) return nullptr;
    return GenerationErreurStandard(Format(VerificationsSimplesZK_RS_GenreFamille, {numero}), numero);
  }

 private:
  static bool Coherente(TBaseXiZK& base, const TypeRelationFamille& relation) {
    const auto genre = static_cast<uint32_t>(relation.GenreFamille);
    if (genre > 15) return false;
    const TypeFamille* famille = base.XiFamille->Contenu(relation.NumeroFamille);
    if (!famille || ((famille->Genres >> genre) & 1u) == 0) return false;
    const std::vector<TXiClientServeur_*> tables = base.AssocParGenre().Tables(InfoType<TypeGenreFamilles>());
    TXiClientServeur_* table = genre < tables.size() ? tables[genre] : nullptr;
    return !table || table->Xi().ArticleExiste(relation.NumeroElement);
  }
};

// ---- Which verifier adds which checks ----

using TFabriqueVerification = std::unique_ptr<TVerificationUnitaire> (*)();

template <class V>
std::unique_ptr<TVerificationUnitaire> Fabriquer() {
  return std::make_unique<V>();
}

struct TVerificationsDeTable {
  std::string_view Verificateur;
  std::vector<TFabriqueVerification> Verifications;
};

const std::vector<TVerificationsDeTable>& VerificationsDesTables() {
  static const std::vector<TVerificationsDeTable> table{
      {"Appel", {&Fabriquer<TVerificateurNumeroCours>}},
      {"Civilite", {&Fabriquer<TVerificateurCiviliteVide>}},
      {"CopieGroupeUtilisateur",
       {&Fabriquer<TVerificateurCopieGroupeUtilisateurNoOriginal>, &Fabriquer<TVerificateurCopieGroupeUtilisateurNom>}},
      {"CopieUtilisateur",
       {&Fabriquer<TVerificateurCopieUtilisateurNoOriginal>, &Fabriquer<TVerificateurCopieUtilisateurNom>,
        &Fabriquer<TVerificateurCopieUtilisateurNoCopieGroupe>}},
      {"Cours",
       {&Fabriquer<TVerificateurTypologieCours>, &Fabriquer<TVerificateurEtatCours>,
        &Fabriquer<TVerificateurDomainesCours>, &Fabriquer<TVerificateurRespecterPausesCours>,
        &Fabriquer<TVerificateurCompactabilite>, &Fabriquer<TVerificateurChevauchementMethode1>,
        &Fabriquer<TVerificateurCompactage>}},
      {"DemandeReservation", {&Fabriquer<TVerificateurDemandeReservationNumeroHistorique>}},
      {"DemandeReservationHistoriqueCours", {&Fabriquer<TVerificateurDemandeReservationHistoriqueCoursPlace>}},
      {"DisponibiliteCours", {&Fabriquer<disponibilitecours::TVerificateurPlacesEtDomaine>}},
      {"DisponibiliteRessource", {&Fabriquer<disponibiliteressource::TVerificateurPlacesEtDomaine>}},
      {"FormatImpression", {&Fabriquer<TVerificateurFormatImpressionPerso>}},
      {"GenreEtablissement", {&Fabriquer<TVerificateurGenreEtablissementVide>}},
      {"LiensPartie", {&Fabriquer<TVerificateurLienLegitime>, &Fabriquer<TVerificateurLienManuelExisteDansCache>}},
      {"MaquetteBulletin", {&Fabriquer<maquettebulletin::TVerificateurOptionVieScolairePourReleveEtBulletin>}},
      {"MaquetteReleve", {&Fabriquer<maquettereleve::TVerificateurOptionVieScolairePourReleveEtBulletin>}},
      {"Matiere", {&Fabriquer<TVerificateurMatiereBoolean>, &Fabriquer<TVerificateurMatiereVide>}},
      {"MemoCours", {&Fabriquer<TVerificateurCoursDeMemoCours>}},
      {"PeriodeNotation",
       {&Fabriquer<TVerificateurDateDebutAvantDateFin>, &Fabriquer<periodenotation::TVerificateurCoherencesDate>}},
      {"ProtectionCours", {&Fabriquer<TVerificateurParenteCoursDeProtectionCours>}},
      {"PublicationSurInternet", {&Fabriquer<TVerificateurPublicationOnglet>}},
      {"QuotitesProfesseur", {&Fabriquer<TVerificateurQuotitesGenre>}},
      {"RelationAnnulationCoursRessource", {&Fabriquer<TVerificateurRelationAnnulationCoursRessourceDomaine>}},
      {"RelationCours",
       {&Fabriquer<TVerificateurChevauchementMethode2>, &Fabriquer<TVerificateurPicGroupeDeSalle>,
        &Fabriquer<TVerificateurClasseEtSesPartiesDansMemeCours>, &Fabriquer<TVerificateurGroupeEtComposantesDuCours>,
        &Fabriquer<TVerificateurRelationCoursPere>}},
      {"RelationEleveResponsable", {&Fabriquer<TVerificateurNiveauDeRelationEleveResponsable>}},
      {"RelationFamille", {&Fabriquer<TVerificateurCoursPere>, &Fabriquer<TVerificateurCoherenceGenreFamille>}},
      {"RelationRessourceEleve", {&Fabriquer<TVerificateurLienAutoExisteDansCache>}},
      {"RelationRessourcePeriodeNotation",
       {&Fabriquer<relationressourceperiodenotation::TVerificateurCoherencesDate>, &Fabriquer<TVerificateurEstCloture>,
        &Fabriquer<TVerificateurEstClotureAuto>, &Fabriquer<TVerificateurAffectationCalendrier>}},
      {"RelationRessourceServiceNotation", {&Fabriquer<TVerificateurModuleDeRessource>}},
      {"RelationRessources",
       {&Fabriquer<TVerificateurGeneral>, &Fabriquer<TVerificateurPasClasseEtSesPartiesDansMemeGroupe>}},
      {"RelationServiceNotationModuleNotation", {&Fabriquer<TVerificateurOrdreServiceNotation>}},
      {"Ressource",
       {&Fabriquer<TVerificateurSiteDeSalle>, &Fabriquer<TVerificateurUniciteRessource>,
        &Fabriquer<TVerificateurCouleurPartitionPromotion>, &Fabriquer<TVerificateurRessourceVide>,
        &Fabriquer<TVerificateurCapaciteSalle>, &Fabriquer<TVerificateurCapaciteGroupeSalle>,
        &Fabriquer<TVerificateurPresenceRelationRessources>,
        &Fabriquer<TVerificateurPresenceRelationRessourcesClasseFille>,
        &Fabriquer<ressource::TVerificateurMaquetteBulletin>, &Fabriquer<ressource::TVerificateurMaquetteReleve>}},
  };
  return table;
}

}  // namespace

void AjouterVerificationsUnitairesZK(TVerificateurTable& verificateur, std::string_view nom) {
  for (const TVerificationsDeTable& v : VerificationsDesTables())
    if (v.Verificateur == nom)
      for (TFabriqueVerification fabrique : v.Verifications) verificateur.AjouterVerificationUnitaire(fabrique());
}

}  // namespace korvo
