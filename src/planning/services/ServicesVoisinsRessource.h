// The services of the other entities of a planning base that the resource service calls when it creates, copies or
// deletes a resource, reached through the base's proxy list (ServiceDeBase). Only the operations it calls are
// declared here; each is a change of the base in the caller's transaction and may raise. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ResultatOperationTableau.h"
#include "planning/schema/Type_GenreIndividu.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceProfesseur : public virtual IInterface {
  KORVO_INTERFACE(IServiceProfesseur, "{C6CFAD7C-32E8-4F63-8633-0A638E9BA26C}")
 public:
  // The service quotas of a new teacher, and their removal.
  virtual void AjouterQuotites(uint32_t ANumeroProfesseur) = 0;
  virtual void EnleverQuotites(uint32_t ANumeroProfesseur) = 0;
  virtual void SupprimerAffectationsCoutPromo(uint32_t ANumeroProfesseur) = 0;

 protected:
  ~IServiceProfesseur() = default;
};

class IServiceRessourceCursus : public virtual IInterface {
  KORVO_INTERFACE(IServiceRessourceCursus, guids::IServiceRessourceCursus)
 public:
  // The curricula of ASource given to ADestination as well.
  [[nodiscard]] virtual TRef<IResultat> AffecterLesCursusDeLaRessource(uint32_t ASource, uint32_t ADestination,
                                                                       TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ARessource,
                                                                          TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceRessourceCursus() = default;
};

class IServiceGroupe : public virtual IInterface {
  KORVO_INTERFACE(IServiceGroupe, "{49E4D733-8DBF-4F74-802A-9A08FB2734DD}")
 public:
  // A new group resource; the course service names a grouping of a course's publics with it.
  virtual void Creer(const std::string& ACode, const std::string& ANom, int32_t AEffectif, TColor ACouleur,
                     uint32_t& ANumeroCree) = 0;
  virtual void AjouterComposante(uint32_t AComposante, uint32_t AGroupe) = 0;

 protected:
  ~IServiceGroupe() = default;
};

class IServiceTD : public virtual IInterface {
  KORVO_INTERFACE(IServiceTD, guids::IServiceTD)
 public:
  virtual void ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) = 0;

 protected:
  ~IServiceTD() = default;
};

class IServiceSalle : public virtual IInterface {
  KORVO_INTERFACE(IServiceSalle, guids::IServiceSalle)
 public:
  // The rooms of a multiple room set free of it.
  virtual void DissocierLesSallesDuGroupe(uint32_t ASalleMultiple) = 0;

 protected:
  ~IServiceSalle() = default;
};

class IServiceProgramme : public virtual IInterface {
  KORVO_INTERFACE(IServiceProgramme, guids::IServiceProgramme)
 public:
  virtual void EnleverLeServiceAssocie(uint32_t AProgramme) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AProgrammes,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceProgramme() = default;
};

class IServicePeriodeNotation : public virtual IInterface {
  KORVO_INTERFACE(IServicePeriodeNotation, "{8E6C392F-BBB6-4213-B995-BB506F11B7E8}")
 public:
  [[nodiscard]] virtual TRef<IResultat> EnleverRessourcesTableau(const std::vector<uint32_t>& APeriodes,
                                                                 const std::vector<uint32_t>& ARessources,
                                                                 TypeOptionOperationTableau AOption) = 0;
  // The period with its resource relations.
  virtual void Supprimer(uint32_t APeriode) = 0;
  virtual void ModifierDateDebut(uint32_t APeriode, TDateTime ADate) = 0;
  virtual void ModifierDateFin(uint32_t APeriode, TDateTime ADate) = 0;
  // The dates of one resource in the period (0: the period's own).
  virtual void ModifierDateDebutDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADate) = 0;
  virtual void ModifierDateFinDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADate) = 0;

 protected:
  ~IServicePeriodeNotation() = default;
};

class IServicePersonnel : public virtual IInterface {
  KORVO_INTERFACE(IServicePersonnel, "{0EFB5631-7A9D-4D5D-A7D0-9B756F92D623}")
 public:
  [[nodiscard]] virtual TRef<IResultat> EnleverLesSallesAssocieesPourTableau(const std::vector<uint32_t>& APersonnels,
                                                                             const std::vector<uint32_t>& ASalles,
                                                                             TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServicePersonnel() = default;
};

class IServiceDocumentJoint : public virtual IInterface {
  KORVO_INTERFACE(IServiceDocumentJoint, "{D93BCA04-F7F0-4779-B58A-1E748E038616}")
 public:
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ADocuments,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceDocumentJoint() = default;
};

// The sent letters and text messages whose target or recipient is an individual about to be deleted.
class IServiceLettreEnvoyee : public virtual IInterface {
  KORVO_INTERFACE(IServiceLettreEnvoyee, "{38A4B43E-6D70-4341-9A53-C84DB226E520}")
 public:
  virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenre, uint32_t ANumero) = 0;

 protected:
  ~IServiceLettreEnvoyee() = default;
};

class IServiceSMSEnvoye : public virtual IInterface {
  KORVO_INTERFACE(IServiceSMSEnvoye, guids::IServiceSMSEnvoye)
 public:
  virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenre, uint32_t ANumero) = 0;

 protected:
  ~IServiceSMSEnvoye() = default;
};

}  // namespace korvo
