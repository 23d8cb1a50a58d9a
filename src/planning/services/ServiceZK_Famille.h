// IServiceFamille: the families, their sub-families' memberships of elements of each genre, and its accessors. The
// resource and course services reach it through the base's proxy list; the entity service implements it. Every
// operation is a change of the base in the caller's transaction and may raise. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ResultatOperationTableau.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/Type_GenresReferences.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceFamille : public virtual IInterface {
  KORVO_INTERFACE(IServiceFamille, "{F03530BA-EA0E-4920-A2B7-0D5319A62EF5}")
 public:
  virtual void Creer(TypeGenresFamilles AGenres, const std::string& ANom, uint32_t& ANumeroCree) = 0;
  // The element of that genre joins the sub-family; ANumeroCree is the relation.
  virtual void AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                          uint32_t ANumeroArticle, uint32_t& ANumeroCree) = 0;
  // For each element, the sub-families of the family (0: of every family of the genre): green ones assigned, grey
  // ones left as they are, the others removed.
  [[nodiscard]] virtual TRef<IResultat> AffecterSousFamillesElements(
      TypeGenreFamilles AGenreElements, uint32_t ANumeroFamille, const std::vector<uint32_t>& ATableauArticles,
      const std::vector<uint32_t>& ATableauSousFamillesCocheVerte,
      const std::vector<uint32_t>& ATableauSousFamillesCocheGrise, TypeOptionOperationTableau AOption) = 0;
  // The new element joins every sub-family of the old one for that genre (a parent course is refused).
  virtual void DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenreFamille,
                                            uint32_t ANumeroNouvelElement) = 0;
  virtual void ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) = 0;
  virtual void ModifierPublication(uint32_t ANumeroFamille, bool AEstPublie) = 0;
  virtual void ModifierProprietaire(uint32_t ANumeroFamille, uint32_t ANumeroProprietaire) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                                    uint32_t ANumeroProprietaire,
                                                                    TypeOptionOperationTableau AOption) = 0;
  virtual void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) = 0;
  // A genre still used by relations is not removed; a family keeps at least one genre.
  [[nodiscard]] virtual TRef<IResultat> ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamilles AGenresAjoutes,
                                                       TypeGenresFamilles AGenresSoustraits,
                                                       TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<IResultat> ModifierGenresTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                              TypeGenresFamilles AGenresAjoutes,
                                                              TypeGenresFamilles AGenresSoustraits,
                                                              TypeOptionOperationTableau AOption) = 0;
  // With its relations and its sub-families.
  virtual void Supprimer(uint32_t ANumeroFamille) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                         TypeOptionOperationTableau AOption) = 0;
  // Deletes the family relations; under OOT_AnnulerSiErreur the first failure raises, else the failures are
  // answered.
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableauRelationsFamille(
      const std::vector<uint32_t>& ATableauRelationsFamilles, TypeOptionOperationTableau AOption) = 0;
  // EExceptionArticleInexistant when the element is not in the sub-family.
  virtual void EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                          uint32_t ANumeroArticle) = 0;
  // The element leaves every family of the genre.
  [[nodiscard]] virtual TRef<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille,
                                                                           uint32_t ANumeroArticle,
                                                                           TypeOptionOperationTableau AOption) = 0;
  virtual void EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) = 0;

 protected:
  ~IServiceFamille() = default;
};
KORVO_INVOCABLE(IServiceFamille, (Creer, AGenres, ANom, out ANumeroCree),
                (AjouterSousFamilleAElement, ANumeroSousFamille, AGenreFamille, ANumeroArticle, out ANumeroCree),
                (AffecterSousFamillesElements, AGenreElements, ANumeroFamille, ATableauArticles,
                 ATableauSousFamillesCocheVerte, ATableauSousFamillesCocheGrise, AOption),
                (DupliquerPourLElementDuGenre, ANumeroElementADupliquer, AGenreFamille, ANumeroNouvelElement),
                (ModifierNom, ANumeroFamille, ANom), (ModifierPublication, ANumeroFamille, AEstPublie),
                (ModifierProprietaire, ANumeroFamille, ANumeroProprietaire),
                (ModifierProprietaireTableau, ATableauFamilles, ANumeroProprietaire, AOption),
                (AjouterGenre, ANumeroFamille, AGenre),
                (ModifierGenres, ANumeroFamille, AGenresAjoutes, AGenresSoustraits, AOption),
                (ModifierGenresTableau, ATableauFamilles, AGenresAjoutes, AGenresSoustraits, AOption),
                (Supprimer, ANumeroFamille), (SupprimerTableau, ATableauFamilles, AOption),
                (SupprimerTableauRelationsFamille, ATableauRelationsFamilles, AOption),
                (EnleverSousFamilleAElement, ANumeroSousFamille, AGenreFamille, ANumeroArticle),
                (EnleverSousFamillesAElementDuGenre, AGenreFamille, ANumeroArticle, AOption),
                (EnleverGenre, ANumeroFamille, AGenre));

inline TRef<IServiceFamille> ServiceFamille(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceFamille>();
}
inline TRef<IServiceFamille> ServiceFamille(TBaseXi& ABase) { return ServiceDeBase<IServiceFamille>(ABase); }
inline TRef<IServiceFamille> GetServiceFamille(TBaseXi& ABase) { return ServiceFamille(ABase); }

}  // namespace korvo
