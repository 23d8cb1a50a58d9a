// Certificates and certificate stores on OpenSSL: a store is a folder of PEM and PKCS#12 files (private keys in
// their own files, mode 0600) or a temporary store in memory; import of PKCS#12, loading of encoded X.509,
// enumeration and search, subject, validity, SHA-1 thumbprint, usages and signing with the private key.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(Certificats, ErreurSerialisation, "Erreur de sérialisation d'un certificat [0x%0:.8x] : %1:s");
KORVO_RS(Certificats, ErreurDeserialisation, "Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s");
KORVO_RS(Certificats, ErreurEmpreinte,
         "Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s");
KORVO_RS(Certificats, ErreurDroitsClePrivee,
         "Impossible de modifier les droits du conteneur de la clé privée du certificat importé [0x%0:.8x] : %1:s");
KORVO_RS(Certificats, ErreurAjout, "Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s");
KORVO_RS(Certificats, ErreurOuvertureMagasinNomme,
         "Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s");
KORVO_RS(Certificats, ErreurOuvertureMagasin, "Impossible d'ouvrir le magasin de certificats [0x%0:.8x] : %1:s");
KORVO_RS(Certificats, ErreurChargement, "Impossible de charger le certificat [0x%0:.8x] : %1:s");
KORVO_RS(Certificats, ErreurAccesClePrivee, "Impossible d'accéder à la clé privée du certificat (0x%0:.8x) : %1:s");

using TOctets = std::vector<uint8_t>;

// Usages read from the extended key usage extension.
enum TypeUsageCertificat : uint32_t {
  UsageAuthentificationClient = 1,   // 1.3.6.1.5.5.7.3.2
  UsageAuthentificationServeur = 2,  // 1.3.6.1.5.5.7.3.1
};
using TypeUsagesCertificat = uint32_t;

// Name-string types of NomSujet: values only, OIDs as names, or "CN=…, O=…" (most specific first).
inline constexpr uint32_t CERT_SIMPLE_NAME_STR = 1;
inline constexpr uint32_t CERT_OID_NAME_STR = 2;
inline constexpr uint32_t CERT_X500_NAME_STR = 3;

// A certificate with, when known, its private key and the file that holds the key. Shared and immutable.
struct TContexteCertificatPlateforme;
using PContexteCertificat = std::shared_ptr<const TContexteCertificatPlateforme>;
// A store: a folder (read afresh at each enumeration) or, without folder, a list in memory.
struct TMagasinPlateforme;
using PMagasinCertificats = std::shared_ptr<TMagasinPlateforme>;

class ICertificat : public virtual IInterface {
  KORVO_INTERFACE(ICertificat, "{65E45796-B58E-4B67-8F2D-2A5269BCCF5B}")
 public:
  virtual PContexteCertificat GetContexte() = 0;
  virtual void SetContexte(PContexteCertificat contexte) = 0;
  // The DER encoding of the certificate.
  virtual TOctets Serialiser() = 0;
  // Takes a DER or PEM certificate (with its private key when the PEM holds one).
  virtual void Deserialiser(const TOctets& octets) = 0;
  virtual std::string NomSujet(uint32_t typeNom) = 0;
  virtual TypeUsagesCertificat Usages() = 0;
  // Local dates, time of day dropped; 0 when the date cannot be converted.
  virtual TDateTime DateDebutValidite() = 0;
  virtual TDateTime DateFinValidite() = 0;
  virtual TypeEmpreinteSha1 Empreinte() = 0;
  // True with present = true when the key is there, true with present = false when the certificate has none,
  // false when its key file cannot be read.
  virtual bool PossedeClePrivee(bool& present) = 0;
  // The key file gets mode 0600 and, when the text names an account, that account as its owner (an empty text
  // keeps the owner).
  virtual void DefinirDroitsClePrivee(std::string_view compte) = 0;
  // SHA-1 signature with the private key, in the standard (big-endian) form.
  virtual TOctets Signer(const TOctets& donnees) = 0;
};

class IMagasinCertificats : public virtual IInterface {
  KORVO_INTERFACE(IMagasinCertificats, "{1C864651-D7B6-4F92-B3BE-B94D3919227C}")
 public:
  virtual PMagasinCertificats GetHandle() = 0;
  virtual void SetHandle(PMagasinCertificats magasin) = 0;
  virtual std::vector<TRef<ICertificat>> Certificats() = 0;
  // Adds or replaces (same thumbprint) the certificate and its private key; answers the stored copy.
  virtual TRef<ICertificat> Ajouter(ICertificat* certificat, std::string_view compte) = 0;
  virtual TRef<ICertificat> ChercherParEmpreinte(const TValeurEmpreinteSha1& empreinte) = 0;
  // The first certificate whose subject contains the text (letter case ignored).
  virtual TRef<ICertificat> ChercherParSujet(std::string_view texte) = 0;
};

TRef<ICertificat> NouveauCertificat();
TRef<IMagasinCertificats> NouveauMagasinCertificats();
// The store folder "Certificats/<nom>" under DossierConfigurationMachine() when machine is true, else under
// DossierConfigurationUtilisateur(); created (mode 0700) when missing. The name is one folder name.
TRef<IMagasinCertificats> OuvrirMagasinSysteme(std::string_view nom, bool machine);
std::filesystem::path DossierMagasinSysteme(std::string_view nom, bool machine);
bool EstUnPfx(const TOctets& octets);
// A temporary store with the certificates of the PKCS#12 blob, the private key attached to its certificate.
TRef<IMagasinCertificats> ImporterPfx(const TOctets& octets, std::string_view motDePasse);
// A DER or PEM encoded certificate.
TRef<ICertificat> ChargerCertificat(const TOctets& octets);

// PEM forms for the TLS client (empty when the context has no certificate or no key).
std::string PemCertificat(const PContexteCertificat& contexte);
std::string PemClePrivee(const PContexteCertificat& contexte);

}  // namespace korvo
