// The services of a planning base that the default rows and the migrations of older bases go through, as the
// storage adapters use them: each creation or change is a normal change of the base (checks, notifications), and
// a refusal raises. The data server gives its services to the planning base (TServicesStockageZK); without them the
// adapters change the tables through their checked paths. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "bases/ResultatOperationTableau.h"
#include "bases/ServiceFichierExterne.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/schema/TableCP_SMSType.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// A version crosses the wire as a record of its numbers and its name.
BOOST_DESCRIBE_STRUCT(TypeVersion, (), (Numeros, NomApplication))

// The calendar service as the default rows use it (the entity service implements it beside its own).
class IStockageCalendrier : public virtual IInterface {
  KORVO_INTERFACE(IStockageCalendrier, "{4B7E2C19-9A3D-4F61-B8E2-71C05D9A3F26}")
 public:
  // A calendar named `libelle`, copied from calendar `numeroModele` (0: none); answers its number.
  virtual uint32_t Creer(const std::string& libelle, uint32_t numeroModele, bool estParDefaut) = 0;

 protected:
  ~IStockageCalendrier() = default;
};

// The period service as the migrations of older calendars use it (the entity service implements it beside its own).
class IStockagePeriode : public virtual IInterface {
  KORVO_INTERFACE(IStockagePeriode, "{C2A91F47-6E08-4D3B-9F15-A8B36E2D7C40}")
 public:
  // A period of calendar `numeroCalendrier` at position `ordre`; answers its number.
  virtual uint32_t Creer(const std::string& libelle, uint32_t numeroCalendrier, const TypeDomaine& domaine,
                         uint32_t ordre) = 0;
  virtual void ModifierCouleur(uint32_t numeroPeriode, TColor couleur) = 0;

 protected:
  ~IStockagePeriode() = default;
};

// The credentials service as the default rows, the migrations and the resource services use it (the entity service
// implements it beside its own).
class IStockageAuthentifiant : public virtual IInterface {
  KORVO_INTERFACE(IStockageAuthentifiant, "{5E0B7D3A-2C94-4A1F-8E6B-D3917C4A0B58}")
 public:
  // A credential of individual `numeroIndividu` (in the table of its connection genre); answers its number.
  virtual uint32_t Creer(uint32_t numeroIndividu, TypeGenreConnexion genreConnexion,
                         TypeGenreAuthentifiant genreAuthentifiant, const std::string& login,
                         const TypeMotDePasseChiffre& motDePasse) = 0;
  virtual void ModifierMasquerMotDePasse(uint32_t numero, bool masquer) = 0;

 protected:
  ~IStockageAuthentifiant() = default;
};

// The teacher-status service as the default rows use it (the entity service implements it beside its own).
class IStockageStatutProfesseur : public virtual IInterface {
  KORVO_INTERFACE(IStockageStatutProfesseur, "{9D3E6A21-7B40-4C85-A2F9-0E61B7C3D548}")
 public:
  // Quotas in minutes; answers the status's number.
  virtual uint32_t Creer(const std::string& nom, int32_t quotite, int32_t t1, int32_t t3) = 0;
  // Whether the status is given to new teachers; the default rows set it only when no status has it.
  virtual void ModifierDefaut(uint32_t numero, bool defaut) = 0;

 protected:
  ~IStockageStatutProfesseur() = default;
};

// The sub-family service as the default rows use it (the entity service implements it beside its own).
class IStockageSousFamille : public virtual IInterface {
  KORVO_INTERFACE(IStockageSousFamille, "{1F8B5C47-2E93-4D06-B7A1-C94E3F20A6D7}")
 public:
  virtual uint32_t Creer(const std::string& nom, uint32_t numeroFamille) = 0;

 protected:
  ~IStockageSousFamille() = default;
};

// The course-typology service as the default rows use it (the entity service implements it beside its own).
class IStockageTypologieCours : public virtual IInterface {
  KORVO_INTERFACE(IStockageTypologieCours, "{6C2A94E8-0D57-4B3F-8E16-A5F7D2C0B931}")
 public:
  virtual uint32_t Creer(const std::string& nom) = 0;

 protected:
  ~IStockageTypologieCours() = default;
};

// The family service as the default rows and migrations use it (the entity service implements it beside its own).
class IStockageFamille : public virtual IInterface {
  KORVO_INTERFACE(IStockageFamille, "{E4B17D50-93C2-4A68-9F0B-3D82A6C15E79}")
 public:
  virtual uint32_t Creer(TypeGenresFamilles genres, const std::string& nom) = 0;
  virtual void ModifierNom(uint32_t numero, const std::string& nom) = 0;
  virtual void AjouterGenre(uint32_t numero, TypeGenreFamilles genre) = 0;
  // Puts the article of that family genre into the sub-family; ANumeroCree is the relation (0 when none).
  virtual void AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                          uint32_t ANumeroArticle, uint32_t& ANumeroCree) = 0;
  // Deletes the family relations; under OOT_AnnulerSiErreur the first failure raises, else the failures are
  // answered.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableauRelationsFamille(const std::vector<uint32_t>& ARelations,
                                                                         TypeOptionOperationTableau AOption) = 0;
  // The new element joins every sub-family of the old one for that genre (a parent course is refused).
  virtual void DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenreFamille,
                                            uint32_t ANumeroNouvelElement) = 0;

 protected:
  ~IStockageFamille() = default;
};

// The absence-reason service as the default rows use it (the entity service implements it beside its own).
class IStockageMotifAbsence : public virtual IInterface {
  KORVO_INTERFACE(IStockageMotifAbsence, "{8B41D2F6-3C57-4E90-A1D8-52F0E7B6C934}")
 public:
  // A reason made after `modele` (its identifier ignored); answers its number.
  virtual uint32_t CreerSurModele(const TypeMotifAbsence& modele) = 0;

 protected:
  ~IStockageMotifAbsence() = default;
};

// The benefits-in-kind service as the default rows use it (the entity service implements it beside its own).
class IStockageAvantageEnNature : public virtual IInterface {
  KORVO_INTERFACE(IStockageAvantageEnNature, "{5C2E8F17-A934-4D60-B1E7-0F83D26A4C95}")
 public:
  virtual uint32_t Creer(const std::string& libelle) = 0;

 protected:
  ~IStockageAvantageEnNature() = default;
};

// The SMS-template service as the default rows use it (the entity service implements it beside its own).
class IStockageSMSType : public virtual IInterface {
  KORVO_INTERFACE(IStockageSMSType, "{0E7B4C29-58D1-4A63-9F02-B6C3E1A7D854}")
 public:
  // A template made after `modele` (its identifier ignored); answers its number.
  virtual uint32_t Creer(const TypeSMSTypeCP& modele) = 0;

 protected:
  ~IStockageSMSType() = default;
};

// The grading-calendar service as the default rows reach it (the entity service implements it beside its own).
class IStockageCalendrierNotation : public virtual IInterface {
  KORVO_INTERFACE(IStockageCalendrierNotation, "{7A3F19C4-2B68-4D05-93E1-C84D6B20F517}")
 public:
  // The example grading calendars and their periods.
  virtual void CreerArticlesExemples() = 0;

 protected:
  ~IStockageCalendrierNotation() = default;
};

// The report-card and transcript template services as storage reaches them: a template of that label, and whether
// it is the default one.
class IStockageMaquetteBulletin : public virtual IInterface {
  KORVO_INTERFACE(IStockageMaquetteBulletin, "{B4E29D71-06C3-4F8A-A5D2-3E917C0B6F48}")
 public:
  virtual uint32_t Creer(const std::string& libelle) = 0;
  virtual void ModifierEstParDefaut(uint32_t numero, bool estParDefaut) = 0;

 protected:
  ~IStockageMaquetteBulletin() = default;
};
class IStockageMaquetteReleve : public virtual IInterface {
  KORVO_INTERFACE(IStockageMaquetteReleve, "{2D81F6A3-C957-4B0E-8E14-75A9D3C2B061}")
 public:
  virtual uint32_t Creer(const std::string& libelle) = 0;
  virtual void ModifierEstParDefaut(uint32_t numero, bool estParDefaut) = 0;

 protected:
  ~IStockageMaquetteReleve() = default;
};

class IServicePhotoEleve : public virtual IInterface {
  KORVO_INTERFACE(IServicePhotoEleve, "{D07E9A43-61B5-4F2C-8E3A-9C4B17F05D62}")
 public:
  // The student's photo becomes external file `numeroFichierExterne` (0: none).
  virtual void AffecterPhoto(uint32_t numeroEleve, uint32_t numeroFichierExterne) = 0;

 protected:
  ~IServicePhotoEleve() = default;
};

// The synchronisations of the planning base with the user base: the user-group copies, the user copies and the
// staff entries of the user copies brought in line with it. Also invocable (methods in wire order).
class IServiceAdministreUtilisateur : public virtual IInterface {
  KORVO_INTERFACE(IServiceAdministreUtilisateur, "{D63E0EBC-3B26-4041-AE0C-B083254C80B9}")
 public:
  // The three below, in this order (the staff entries with deletions).
  virtual void SynchroniserGeneral(const TypeVersion& AVersionLue) = 0;
  virtual void SynchroniserCopieGroupeUtilisateur() = 0;
  // `AVersionLue`: the version of the base as it was read (the program's for a new base).
  virtual void SynchroniserCopieUtilisateur(const TypeVersion& AVersionLue) = 0;
  virtual void SynchroniserPersonnel(bool AAvecSuppression) = 0;

 protected:
  ~IServiceAdministreUtilisateur() = default;
};
KORVO_INVOCABLE(IServiceAdministreUtilisateur, (SynchroniserGeneral, AVersionLue), (SynchroniserCopieGroupeUtilisateur),
                (SynchroniserCopieUtilisateur, AVersionLue), (SynchroniserPersonnel, AAvecSuppression));

// The resource service as the older label sections use it: a class's or room's long label.
class IServiceLibelleLongRessource : public virtual IInterface {
  KORVO_INTERFACE(IServiceLibelleLongRessource, "{91C4E2B7-5D08-4F63-A7E1-3B6D20C8F594}")
 public:
  virtual void ModifierLibelleLong(uint32_t numeroRessource, const std::string& libelle) = 0;

 protected:
  ~IServiceLibelleLongRessource() = default;
};

// The web-publication service as the default tree uses it (the entity service implements it beside its own):
// entries made, their value or published flag changed, deleted.
class IStockagePublicationSurInternet : public virtual IInterface {
  KORVO_INTERFACE(IStockagePublicationSurInternet, "{94752572-2FD4-4D48-B552-6E9B9D1F5730}")
 public:
  virtual uint32_t Creer(uint32_t identPere, const std::string& nom, uint32_t indice, const std::string& valeur,
                         TypeHttpVariable type, bool publie, bool modifie) = 0;
  // The value and the default value.
  virtual void ModifierValeur(uint32_t numero, const std::string& valeur, bool modifie) = 0;
  virtual void ModifierPublie(uint32_t numero, bool publie, bool modifie) = 0;
  virtual void Supprimer(uint32_t numero) = 0;

 protected:
  ~IStockagePublicationSurInternet() = default;
};

// The letter-template service as the default rows use it (the entity service implements it beside its own): a
// template made with its document (a file of that name and content among the external files), and a template's
// document replaced.
class IStockageLettreType : public virtual IInterface {
  KORVO_INTERFACE(IStockageLettreType, "{6D0B3E17-92A4-4C58-B1F6-E83A27C95D40}")
 public:
  virtual uint32_t Creer(const std::string& nomFichier, const std::vector<uint8_t>& contenu, int32_t origine,
                         const std::string& libelle, int32_t categorie, TDateTime dateCreation,
                         int32_t genreDestinataire, int32_t genreCible, uint8_t optionsVisibilite) = 0;
  // The entity service's operation of that name (empty on success).
  [[nodiscard]] virtual TRef<IResultat> ModifierEnregistrementStreamFichier(
      uint32_t ANumeroLettreType, const std::vector<uint8_t>& AStreamFichier) = 0;

 protected:
  ~IStockageLettreType() = default;
};

}  // namespace korvo
