// TServiceFamille: the family service, also the one the default rows and migrations go through (IStockageFamille).
// Every operation entered from the network is held to the remote guard; relations of courses are journalled as the
// course operation TO_CoursFamille. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/stockage/I_ServicesStockageZK.h"

namespace korvo {

struct TypeFamille;

class TServiceFamille : public TServiceEntite, public virtual IServiceFamille, public virtual IStockageFamille {
  KORVO_CLASSE(TServiceFamille, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceFamille, IStockageFamille)
 public:
  using TServiceEntite::TServiceEntite;

  void Creer(TypeGenresFamilles AGenres, const std::string& ANom, uint32_t& ANumeroCree) override;
  void AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle,
                                  uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> AffecterSousFamillesElements(
      TypeGenreFamilles AGenreElements, uint32_t ANumeroFamille, const std::vector<uint32_t>& ATableauArticles,
      const std::vector<uint32_t>& ATableauSousFamillesCocheVerte,
      const std::vector<uint32_t>& ATableauSousFamillesCocheGrise, TypeOptionOperationTableau AOption) override;
  // In a transaction of its own. Refused from the network (TResultatBaseContexteIncorrect): the element to copy
  // comes before its genre, so its identifier cannot be read as an article of that genre.
  void DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenreFamille,
                                    uint32_t ANumeroNouvelElement) override;
  void ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) override;
  void ModifierPublication(uint32_t ANumeroFamille, bool AEstPublie) override;
  void ModifierProprietaire(uint32_t ANumeroFamille, uint32_t ANumeroProprietaire) override;
  [[nodiscard]] TRef<IResultat> ModifierProprietaireTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                            uint32_t ANumeroProprietaire,
                                                            TypeOptionOperationTableau AOption) override;
  void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override;
  [[nodiscard]] TRef<IResultat> ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamilles AGenresAjoutes,
                                               TypeGenresFamilles AGenresSoustraits,
                                               TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierGenresTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                      TypeGenresFamilles AGenresAjoutes,
                                                      TypeGenresFamilles AGenresSoustraits,
                                                      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroFamille) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauFamilles,
                                                 TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableauRelationsFamille(const std::vector<uint32_t>& ATableauRelationsFamilles,
                                                                 TypeOptionOperationTableau AOption) override;
  void EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                  uint32_t ANumeroArticle) override;
  // Failures are listed by family.
  [[nodiscard]] TRef<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille,
                                                                   uint32_t ANumeroArticle,
                                                                   TypeOptionOperationTableau AOption) override;
  void EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override;
  // The storage adapters' creation.
  uint32_t Creer(TypeGenresFamilles AGenres, const std::string& ANom) override;

 protected:
  void DefinirProxies() override;

 private:
  // The course operation, open while the answer is held.
  [[nodiscard]] TRef<INotifieurDebutFinOperationCours> Operation();
  void JournaliserCours(uint32_t ACours);
  // TResultatBaseContexteIncorrect unless the family holds the genre.
  static void VerifierGenre(const TypeFamille& AFamille, TypeGenreFamilles AGenre);
  // A relation deleted, journalled when it is a course's.
  void SupprimerRelation(uint32_t ARelation);
  // TResultatBaseModificationElementImpossible for a parent course.
  void VerifierPasCoursPere(TypeGenreFamilles AGenre, uint32_t AElement);
};

}  // namespace korvo
