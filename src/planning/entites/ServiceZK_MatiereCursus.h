// IServiceMatiereCursus: the subjects a curriculum or a module is made of (compulsory or elective, ECTS credits),
// the choice labels that group elective subjects, and the quotas of hours per course typology, whole, in wire order;
// and its accessors. A choice label's text is used once within the curricula an element belongs to. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_GenresReferences.h"
#include "planning/schema/Type_NatureApport.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceMatiereCursus : public virtual IInterface {
  KORVO_INTERFACE(IServiceMatiereCursus, "{87748C19-B65E-4845-B5BA-5BBD18251124}")
 public:
  // A choice label; an empty text is refused.
  virtual void CreerLibelle(const std::string& ALibelle, double AECTS, uint32_t& ANumeroCree) = 0;
  // The subject's row in the curriculum (AGenre ApportCursus) or the module (ApportModule) ANumeroElement.
  virtual void CreerPourLElementDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenre, uint32_t ANumeroElement,
                                        TypeNatureApport ANature, double AECTS, uint32_t ANumeroLibelle,
                                        uint32_t& ANumeroCree) = 0;
  // Every subject in every element; elective subjects share the element's label of text ALibelle, created when
  // missing. A label text already used in the element's curricula ends the whole call.
  [[nodiscard]] virtual TRef<IResultat> AjouterMatieresPourElementsDuGenre(
      const std::vector<uint32_t>& ATableauMatieres, TypeGenreApport AGenre,
      const std::vector<uint32_t>& ATableauElements, TypeNatureApport ANature, const std::string& ALibelle,
      double AECTS, TypeOptionOperationTableau AOption) = 0;
  // Adds and removes elective subjects of the choices ATableauLibelles, in the element of each label.
  [[nodiscard]] virtual TRef<IResultat> ModifierMatieresDesLibelles(
      const std::vector<uint32_t>& ATableauMatieresAjoutees, const std::vector<uint32_t>& ATableauMatieresEnlevees,
      TypeGenreApport AGenre, const std::vector<uint32_t>& ATableauLibelles, TypeOptionOperationTableau AOption) = 0;
  // The rows of ANumeroElementADupliquer copied to ANumeroNouvelElement with their quotas; each choice label copied
  // once.
  virtual void DupliquerLesMatieresDeLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreApport AGenre,
                                                     uint32_t ANumeroNouvelElement) = 0;
  virtual void ModifierNatureEtECTS(uint32_t ANumeroMatiereCursus, TypeNatureApport ANature, double AECTS) = 0;
  // Sets, creates or (ADuree 0) removes the row's quota for a course typology; ANumeroCree is the quota row, 0 when
  // there is none afterwards.
  virtual void ModifierQuotite(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, int32_t ADuree,
                               uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierQuotitesPourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                                    uint32_t ANumeroType, int32_t ADuree,
                                                                    TypeOptionOperationTableau AOption) = 0;
  // Renames choice labels; a text equal but for case changes nothing.
  [[nodiscard]] virtual TRef<IResultat> ModifierTableauLibelles(const std::vector<uint32_t>& ATableauLibelles,
                                                                const std::string& ALibelle,
                                                                TypeGenreApport AGenreApport,
                                                                TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierNaturePourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                                  TypeNatureApport ANature,
                                                                  TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierECTSPourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                                double AECTS, TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierECTSPourTableauLibelles(const std::vector<uint32_t>& ATableauLibelles,
                                                                        double AECTS,
                                                                        TypeOptionOperationTableau AOption) = 0;
  // The row with its quotas; the last row of a choice takes its label with it.
  virtual void Supprimer(uint32_t ANumeroMatiereCursus) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                                         TypeOptionOperationTableau AOption) = 0;
  // The rows, then the labels still there; ANombreEchecs counts what was not deleted.
  virtual void SupprimerMatieresPourTableau(const std::vector<uint32_t>& ATableauMatieresCursus,
                                            const std::vector<uint32_t>& ATableauLibelles, int32_t& ANombreEchecs,
                                            TypeOptionOperationTableau AOption) = 0;
  // Every row of the element.
  virtual void SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t ANumeroElement,
                                                 TypeOptionOperationTableau AOption) = 0;
  virtual void SupprimerApportDeLElementDuGenreEtMatiere(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                         uint32_t ANumeroMatiere) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerApportsDeLElementDuGenreEtTableauMatieres(
      const std::vector<uint32_t>& ATableauMatieres, uint32_t ANumeroElement, TypeGenreApport AGenre,
      TypeOptionOperationTableau AOption) = 0;
  // A quota row with the curriculum personalisations that point to it.
  virtual void EnleverApportCursus(uint32_t ANumeroApportCursus) = 0;
  [[nodiscard]] virtual TRef<IResultat> EnleverTableauApportsCursus(const std::vector<uint32_t>& ATableauApportsCursus,
                                                                    TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceMatiereCursus() = default;
};
KORVO_INVOCABLE(
    IServiceMatiereCursus, (CreerLibelle, ALibelle, AECTS, out ANumeroCree),
    (CreerPourLElementDuGenre, ANumeroMatiere, AGenre, ANumeroElement, ANature, AECTS, ANumeroLibelle, out ANumeroCree),
    (AjouterMatieresPourElementsDuGenre, ATableauMatieres, AGenre, ATableauElements, ANature, ALibelle, AECTS, AOption),
    (ModifierMatieresDesLibelles, ATableauMatieresAjoutees, ATableauMatieresEnlevees, AGenre, ATableauLibelles,
     AOption),
    (DupliquerLesMatieresDeLElementDuGenre, ANumeroElementADupliquer, AGenre, ANumeroNouvelElement),
    (ModifierNatureEtECTS, ANumeroMatiereCursus, ANature, AECTS),
    (ModifierQuotite, ANumeroMatiereCursus, ANumeroType, ADuree, out ANumeroCree),
    (ModifierQuotitesPourTableau, ATableauMatieresCursus, ANumeroType, ADuree, AOption),
    (ModifierTableauLibelles, ATableauLibelles, ALibelle, AGenreApport, AOption),
    (ModifierNaturePourTableau, ATableauMatieresCursus, ANature, AOption),
    (ModifierECTSPourTableau, ATableauMatieresCursus, AECTS, AOption),
    (ModifierECTSPourTableauLibelles, ATableauLibelles, AECTS, AOption), (Supprimer, ANumeroMatiereCursus),
    (SupprimerTableau, ATableauMatieresCursus, AOption),
    (SupprimerMatieresPourTableau, ATableauMatieresCursus, ATableauLibelles, out ANombreEchecs, AOption),
    (SupprimerApportsDeLElementDuGenre, AGenre, ANumeroElement, AOption),
    (SupprimerApportDeLElementDuGenreEtMatiere, ANumeroElement, AGenre, ANumeroMatiere),
    (SupprimerApportsDeLElementDuGenreEtTableauMatieres, ATableauMatieres, ANumeroElement, AGenre, AOption),
    (EnleverApportCursus, ANumeroApportCursus), (EnleverTableauApportsCursus, ATableauApportsCursus, AOption));

inline TRef<IServiceMatiereCursus> ServiceMatiereCursus(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceMatiereCursus>();
}
inline TRef<IServiceMatiereCursus> ServiceMatiereCursus(TBaseXi& ABase) {
  return ServiceDeBase<IServiceMatiereCursus>(ABase);
}

}  // namespace korvo
