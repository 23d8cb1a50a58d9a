// The import report, import source and users' file services over a served planning base. Reports keep their XML
// document as an external file ("<label>.xml", genre 8); a label must be a plain name. Sources are purged by kind
// of data and date as a batch that goes on after a refusal. A users' settings file is deleted only while its user
// is not connected; that service, handed to every client kind and admitted in exclusive mode, accepts from the
// network only an administrator or the user himself. Main thread only.
#pragma once

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "planning/services/ServiceZK.h"
#include "planning/services/ServicesImportsCP.h"

namespace korvo {

class IServiceFichierExterne;
class TNetBase;
class TXiRapportDImport;
class TXiSourceImportAuto;

// The longest report label accepted, in bytes.
inline constexpr size_t LongueurMaximaleLibelleRapport = 200;
// Not empty, at most 200 bytes, no "/", "\", ".." nor control character: else TResultatBaseContexteIncorrect.
void VerifierLibelleRapport(const std::string& ALibelle);

class TServiceRapportDImport : public TServiceBaseTransactionnel, public virtual IServiceRapportDImport {
  KORVO_CLASSE(TServiceRapportDImport, TServiceBaseTransactionnel)
  KORVO_INTERFACES(TServiceBaseTransactionnel, IServiceRapportDImport)
 public:
  TServiceRapportDImport(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZK* ABase,
                         TRef<IServiceFichierExterne> AFichiers);

  [[nodiscard]] TRef<IResultat> Creer(const std::string& ALibelle, TDateTime ADate, uint32_t ACreateur,
                                      const std::vector<uint8_t>& AStreamFichier, uint8_t AProduitsUtilisateurs,
                                      uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur,
                                         const std::vector<uint8_t>& AStreamFichier) override;
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroRapportDImport) override;
  void RecupererStreamFichier(uint32_t ANumeroRapportDImport, std::vector<uint8_t>& AStream) override;

 protected:
  void DefinirProxies() override;
  // Called by Supprimer with the report before anything is deleted (nothing here).
  virtual void AvantSuppression(uint32_t ANumeroRapportDImport) {}

 private:
  TXiRapportDImport* FTable;
  TRef<IServiceFichierExterne> FFichiers;
};

class TServiceSourceImportAuto : public TServiceBaseTransactionnel, public virtual IServiceSourceImportAuto {
  KORVO_CLASSE(TServiceSourceImportAuto, TServiceBaseTransactionnel)
  KORVO_INTERFACES(TServiceBaseTransactionnel, IServiceSourceImportAuto)
 public:
  TServiceSourceImportAuto(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZK* ABase);

  [[nodiscard]] TRef<IResultat> Creer(const std::string& ATypeDonnees, TDateTime ADateDImport, bool ASansErreur,
                                      int32_t ALignesOK, const std::string& ACauseErreur,
                                      const std::string& ACheminFichier, const std::string& ANomFichier,
                                      TDateTime ADateModifFichier, uint8_t AProduitsUtilisateurs,
                                      uint32_t& ANumeroCree) override;
  [[nodiscard]] TRef<IResultat> SupprimerAnciennes(const std::string& ATypeDonnees, TDateTime ADateLimite) override;
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroSourceImportAuto) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiSourceImportAuto* FTable;
};

class TServiceFichierParametreUtilisateur : public TServiceBaseTransactionnel,
                                            public virtual IServiceFichierParametreUtilisateur {
  KORVO_CLASSE(TServiceFichierParametreUtilisateur, TServiceBaseTransactionnel)
  KORVO_INTERFACES(TServiceBaseTransactionnel, IServiceFichierParametreUtilisateur)
 public:
  // The user source tells a user number's identifier (for the server's question whether he is connected).
  TServiceFichierParametreUtilisateur(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                      TBaseXi* ABase, TRef<ISourceUtilisateurs> ASource,
                                      TRef<TGardeAppelsDistants> AGarde);

  [[nodiscard]] TRef<IResultat> SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur, uint8_t AGenreClient,
                                                                     bool& AUtilisateurConnecte,
                                                                     bool& AFichierInexistant) override;
  [[nodiscard]] TRef<IResultat> SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur, uint8_t AGenreClient,
                                                                    bool& AUtilisateurConnecte,
                                                                    bool& AFichierInexistant) override;

 protected:
  void DefinirProxies() override;

 private:
  void SupprimerFichier(bool AImpression, uint32_t ANumeroUtilisateur, uint8_t AGenreClient, bool& AUtilisateurConnecte,
                        bool& AFichierInexistant);
  bool UtilisateurConnecte(uint32_t ANumeroUtilisateur);
  TNetBase* FNetBase;
  TRef<ISourceUtilisateurs> FSource;
  TRef<TGardeAppelsDistants> FGarde;
};

}  // namespace korvo
