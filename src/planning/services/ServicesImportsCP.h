// The remote interfaces of the import reports (IServiceRapportDImport), of the history of automatic imports
// (IServiceSourceImportAuto) and of the users' settings files (IServiceFichierParametreUtilisateur).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/services/GuidsServices.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceRapportDImport : public virtual IInterface {
  KORVO_INTERFACE(IServiceRapportDImport, guids::IServiceRapportDImport)
 public:
  // The document travels as its bytes.
  [[nodiscard]] virtual TRef<IResultat> Creer(const std::string& ALibelle, TDateTime ADate, uint32_t ACreateur,
                                              const std::vector<uint8_t>& AStreamFichier, uint8_t AProduitsUtilisateurs,
                                              uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur,
                                                 const std::vector<uint8_t>& AStreamFichier) = 0;
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroRapportDImport) = 0;
  virtual void RecupererStreamFichier(uint32_t ANumeroRapportDImport, std::vector<uint8_t>& AStream) = 0;
};
KORVO_INVOCABLE(IServiceRapportDImport,
                (Creer, ALibelle, ADate, ACreateur, AStreamFichier, AProduitsUtilisateurs, out ANumeroCree),
                (Modifier, ANumeroRapportDImport, ADate, ACreateur, AStreamFichier), (Supprimer, ANumeroRapportDImport),
                (RecupererStreamFichier, ANumeroRapportDImport, out AStream));

class IServiceSourceImportAuto : public virtual IInterface {
  KORVO_INTERFACE(IServiceSourceImportAuto, guids::IServiceSourceImportAuto)
 public:
  [[nodiscard]] virtual TRef<IResultat> Creer(const std::string& ATypeDonnees, TDateTime ADateDImport, bool ASansErreur,
                                              int32_t ALignesOK, const std::string& ACauseErreur,
                                              const std::string& ACheminFichier, const std::string& ANomFichier,
                                              TDateTime ADateModifFichier, uint8_t AProduitsUtilisateurs,
                                              uint32_t& ANumeroCree) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerAnciennes(const std::string& ATypeDonnees, TDateTime ADateLimite) = 0;
  [[nodiscard]] virtual TRef<IResultat> Supprimer(uint32_t ANumeroSourceImportAuto) = 0;
};
KORVO_INVOCABLE(IServiceSourceImportAuto,
                (Creer, ATypeDonnees, ADateDImport, ASansErreur, ALignesOK, ACauseErreur, ACheminFichier, ANomFichier,
                 ADateModifFichier, AProduitsUtilisateurs, out ANumeroCree),
                (SupprimerAnciennes, ATypeDonnees, ADateLimite), (Supprimer, ANumeroSourceImportAuto));

class IServiceFichierParametreUtilisateur : public virtual IInterface {
  KORVO_INTERFACE(IServiceFichierParametreUtilisateur, guids::IServiceFichierParametreUtilisateur)
 public:
  // Deletes the user's settings file of the client product unless the user is connected; tells whether he is and
  // whether the file was missing.
  [[nodiscard]] virtual TRef<IResultat> SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur,
                                                                             uint8_t AGenreClient,
                                                                             bool& AUtilisateurConnecte,
                                                                             bool& AFichierInexistant) = 0;
  // The same for the print settings file.
  [[nodiscard]] virtual TRef<IResultat> SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur,
                                                                            uint8_t AGenreClient,
                                                                            bool& AUtilisateurConnecte,
                                                                            bool& AFichierInexistant) = 0;
};
KORVO_INVOCABLE(IServiceFichierParametreUtilisateur,
                (SupprimerFichierParametreUtilisateur, ANumeroUtilisateur, AGenreClient, AUtilisateurConnecte,
                 AFichierInexistant),
                (SupprimerFichierParametreImpression, ANumeroUtilisateur, AGenreClient, AUtilisateurConnecte,
                 AFichierInexistant));

}  // namespace korvo
