// TServicePhoto: the student-photo service. A photo is an external file of genre 10 named after the student's
// identifier; the student record names it through the student service (IServiceEleve::AffecterPhoto). Changes entered
// from the network need the profile's right to modify students; the reads are open to every planning client, and a
// photo that cannot be read is left out of them with a journal line. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ServiceZK_Photo.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

struct TypeEleve;

KORVO_RS(ImplServiceZK_Photo, RepertoireEtudiants, "Etudiants");

class TServicePhoto : public TServiceEntite, public virtual IServicePhoto, public virtual IServicePhotoServeur {
  KORVO_CLASSE(TServicePhoto, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServicePhoto, IServicePhotoServeur)
 public:
  // AFichiers: the base's external files.
  TServicePhoto(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                TRef<IServiceFichierExterne> AFichiers);

  // In a transaction of their own.
  void CreerEtAffecterPhotoEleve(uint32_t ANumeroEleve, const std::vector<uint8_t>& AStream) override;
  void MettreAJourPhotoEleve(uint32_t ANumeroEleve, const std::vector<uint8_t>& AStream) override;
  void SupprimerPhotoEleve(uint32_t ANumeroEleve) override;
  [[nodiscard]] TRef<IResultat> SupprimerPhotosTableauEleves(const std::vector<uint32_t>& ATableauEleve,
                                                             TypeOptionOperationTableau AOption) override;

  void LirePhoto(uint32_t ANumeroEleve, std::vector<uint8_t>& AStream) override;
  // A student of the set that does not exist ends the call (EExceptionArticleInexistant). A bundle that would pass
  // the protocol's largest frame is refused (TResultatBaseContexteIncorrect) before it is built.
  void LireToutesPhotosEleveDeGroupe(uint32_t ANumeroGroupe, std::vector<uint8_t>& AStream) override;
  void LireToutesPhotosEleveDeClasse(uint32_t ANumeroClasse, std::vector<uint8_t>& AStream) override;
  void FiltrerTableauRessourceAvecPhoto(const std::vector<uint32_t>& ANumerosEleves,
                                        std::vector<uint8_t>& AResultat) override;

  // The photo file's name below the photos' root: "Etudiants\<identifier>.jpg"; empty for a missing student.
  std::string NomFichierPhoto(uint32_t ANumeroEleve) const;

 protected:
  void DefinirProxies() override;

 private:
  // The student's record, nullptr when 0 or missing.
  const TypeEleve* Eleve(uint32_t ANumeroEleve) const;
  // The content of the photo file; false (content emptied, a journal line) when it cannot be read.
  bool ChargerPhoto(uint32_t APhoto, TMemoryStream& AContenu);
  void LirePhotosDeRessource(uint32_t ARessource, std::vector<uint8_t>& AStream);

  TRef<IServiceFichierExterne> FFichiers;
};

}  // namespace korvo
