// TServiceFormatImpression: the print-format service. A format's record and its external file (genre 4 for a
// model, 5 for a personal format) change together in one transaction. Changes entered from the network are held to
// the remote guard; the two reads are open to every planning client. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bases/ServiceFichierExterne.h"
#include "planning/entites/ServiceZK_FormatImpression.h"
#include "planning/entites/ServicesEntites.h"

namespace korvo {

class TServiceFormatImpression : public TServiceEntite, public virtual IServiceFormatImpression {
  KORVO_CLASSE(TServiceFormatImpression, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceFormatImpression)
 public:
  // AFichiers: the base's external files.
  TServiceFormatImpression(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                           TRef<TGardeAppelsDistants> AGarde, TRef<IServiceFichierExterne> AFichiers);

  // A name that is not a plain file name (TServiceLettreEnvoyee::EstNomSimple) raises TResultatBaseContexteIncorrect
  // before anything is written.
  void Creer(const std::string& ANomDuFormat, TypeGenreFormatImpression AGenreFormat,
             const std::vector<uint8_t>& AStreamFichier) override;
  void ModifierNom(uint32_t ANumeroFormatImpression, const std::string& ANomDuFormat) override;
  void RecupererStreamFichier(uint32_t ANumeroFormatImpression, std::vector<uint8_t>& AStreamFichier) override;
  // A model's date of change is set; a personal format keeps its own.
  void ModifierStreamFichier(uint32_t ANumeroFormatImpression, const std::vector<uint8_t>& AStreamFichier) override;
  void Supprimer(uint32_t ANumeroFormatImpression) override;
  void SupprimerArticle(uint32_t ANumeroFormatImpression) override;
  void VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) override;

  // The file name of a format: a model's name followed by ".mimp", a personal format's name as it stands.
  static std::string NomFichier(const std::string& ANomDuFormat, TypeGenreFormatImpression AGenreFormat);
  // The external-file genre of a format: 4 for a model, 5 for a personal format.
  static uint32_t GenreFichierExterne(TypeGenreFormatImpression AGenreFormat);

 protected:
  void DefinirProxies() override;

 private:
  // Refuses a name that cannot become a file name, and a genre out of its range.
  static void VerifierNomEtGenre(const std::string& ANomDuFormat, TypeGenreFormatImpression AGenreFormat);

  TRef<IServiceFichierExterne> FFichiers;
};

}  // namespace korvo
