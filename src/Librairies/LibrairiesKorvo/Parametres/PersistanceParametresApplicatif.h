// TPersistanceParametresApplicatif: the application parameters file "<program>.xcfg" in the working folder,
// with the configuration model as the fallback of missing sections.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"
#include "Librairies/LibrairiesKorvo/Parametres/RecuperateurConfiguration.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"

namespace korvo {

inline constexpr const char* ExtensionParametresApplicatif = ".xcfg";
// A file that cannot be read, or whose root is not "ROOT", is renamed with this suffix, never deleted.
inline constexpr const char* SuffixeParametresEndommages = ".endommage";

class TPersistanceParametresApplicatif : public TObjetInterfacable, public virtual IPersistanceParametresApplicatif {
  KORVO_CLASSE(TPersistanceParametresApplicatif, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)
 public:
  // Reads the file when it exists (Charger); otherwise starts from an empty document (root "ROOT"). The file
  // name defaults to the program's name with ".xcfg".
  TPersistanceParametresApplicatif(std::string ARepertoire, IRecuperateurConfiguration* ARecuperateur,
                                   TypeVersion AVersion, std::string ANomFichier = {});
  // AFichierOuDossier empty: the file beside the program, "<program>.xcfg"; ending with "/" (no file name): that
  // folder and "<program>.xcfg"; otherwise the file itself, whatever its extension. The root's "VERSION" is the
  // registered application's version at each save.
  TPersistanceParametresApplicatif(const std::string& AFichierOuDossier, IRecuperateurConfiguration* ARecuperateur);
  // The same in the application's data folder, with its version.
  TPersistanceParametresApplicatif(IInformationApplication& AInformationApplication,
                                   IRecuperateurConfiguration* ARecuperateur);

  // Reads the file again into a new document (the constructor does it once); a damaged file is set aside as
  // "<file>.endommage" with a journal line, and the document starts empty.
  void Charger();

  bool LireSectionParametres(const std::string& ANom, TNoeudXml& ASection, int32_t& AVersion,
                             bool& ADepuisModele) override;
  void EcrireSectionParametres(const std::string& ANom, int32_t AVersion, TNoeudXml& ASection, bool ARecreer) override;
  bool EnregistrerParametres() override;
  TNoeudXml Racine() override { return FDocument->Racine(); }

  const std::string& NomFichier() const { return FNomFichier; }

 private:
  static TNoeudXml Section(TNoeudXml ARacine, const std::string& ANom);
  std::string FNomFichier;
  TRef<IRecuperateurConfiguration> FRecuperateur;
  std::optional<TypeVersion> FVersion;
  std::unique_ptr<TDocumentXml> FDocument;
  std::unique_ptr<TDocumentXml> FModele;
  bool FModeleCharge = false;
};

}  // namespace korvo
