// TRecuperateurConfiguration: the configuration models. Every save of the parameters document also saves it
// as the model of the running version ("8- 1.mxcfg"), in a folder shared by all versions; a version that lacks
// a section finds it in the newest model strictly older than itself.
#pragma once

#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"

namespace korvo {

// The folder shared by all versions, under the application's level of the all-users data.
inline constexpr const char* NomDossierToutesVersions = "TOUTES VERSIONS";
inline constexpr const char* NomDossierModeles = "Modeles";
inline constexpr const char* ExtensionModele = ".mxcfg";
inline constexpr const char* RacineModele = "ROOT";

class IRecuperateurConfiguration : public virtual IInterface {
  KORVO_INTERFACE(IRecuperateurConfiguration, "{5F4CBC2C-14C1-4378-9340-0A88DF1147E0}")
 public:
  // Saves the document as the model of the running version; a failure raises (EInOutError).
  virtual void EnregistrerModele(const TDocumentXml& ADocument) = 0;
  // The newest earlier model, none when there is none or it cannot be used.
  virtual std::unique_ptr<TDocumentXml> ChargerModele() = 0;
};

class TRecuperateurConfiguration : public TObjetInterfacable, public virtual IRecuperateurConfiguration {
  KORVO_CLASSE(TRecuperateurConfiguration, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IRecuperateurConfiguration)
 public:
  // Keeps the service and moves the models of the former location (the application's level) to the folder.
  explicit TRecuperateurConfiguration(IInformationApplication* AInformationApplication);

  virtual std::string RepertoireModeles();
  // "%d-%2d.mxcfg" of the first two numbers of the running version, in RepertoireModeles.
  virtual std::string NomFichierModele();
  virtual bool ChercherModele(std::string& AFichier);
  void EnregistrerModele(const TDocumentXml& ADocument) override;
  std::unique_ptr<TDocumentXml> ChargerModele() override;

  static std::string NomModele(const TypeVersion& AVersion);

 private:
  void DeplacerAnciensModeles();
  TRef<IInformationApplication> FInformationApplication;
};

}  // namespace korvo
