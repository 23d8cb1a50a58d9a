#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <fstream>
#include <mutex>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "platform/Dossiers.h"
#include "platform/FichiersTemporaires.h"

namespace korvo {

namespace fs = std::filesystem;

struct TContexteCertificatPlateforme {
  X509* Certificat = nullptr;
  EVP_PKEY* Cle = nullptr;    // the private key, when loaded
  fs::path FichierCle;        // the file holding the key, when the certificate comes from a store folder
  bool CleIllisible = false;  // the key file exists but could not be read
  ~TContexteCertificatPlateforme() {
    X509_free(Certificat);
    EVP_PKEY_free(Cle);
  }
};

struct TMagasinPlateforme {
  fs::path Dossier;                          // empty for a temporary store
  std::vector<PContexteCertificat> Memoire;  // the certificates of a temporary store
};

namespace {

struct TLibererBio {
  void operator()(BIO* b) const { BIO_free(b); }
};
using TBio = std::unique_ptr<BIO, TLibererBio>;

[[noreturn]] void LeverDerniere(const TChaineRessource& message) { throw CreerExceptionDerniereErreurWindows(message); }

TBio BioMemoire(const void* donnees, size_t taille) {
  return TBio(BIO_new_mem_buf(donnees, static_cast<int>(std::min<size_t>(taille, INT32_MAX))));
}

std::string ContenuBio(BIO* bio) {
  char* donnees = nullptr;
  const long taille = BIO_get_mem_data(bio, &donnees);
  return taille > 0 ? std::string(donnees, static_cast<size_t>(taille)) : std::string();
}

std::string Minuscules(std::string_view texte) {
  std::string s(texte);
  MettreEnMinusculesAscii(s);
  return s;
}

// A certificate (DER, or PEM with an optional private key in the same text). Null when the bytes are neither.
std::shared_ptr<TContexteCertificatPlateforme> LireCertificat(const void* donnees, size_t taille) {
  auto contexte = std::make_shared<TContexteCertificatPlateforme>();
  const auto* p = static_cast<const unsigned char*>(donnees);
  contexte->Certificat = d2i_X509(nullptr, &p, static_cast<long>(std::min<size_t>(taille, INT32_MAX)));
  if (!contexte->Certificat) {
    ERR_clear_error();
    TBio bio = BioMemoire(donnees, taille);
    contexte->Certificat = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
    if (!contexte->Certificat) return nullptr;
    TBio bioCle = BioMemoire(donnees, taille);
    contexte->Cle = PEM_read_bio_PrivateKey_ex(bioCle.get(), nullptr, nullptr, nullptr,
                                               TSingletonCryptographieMS::GetContexte(), nullptr);
    if (contexte->Cle && X509_check_private_key(contexte->Certificat, contexte->Cle) != 1) {
      EVP_PKEY_free(contexte->Cle);
      contexte->Cle = nullptr;
    }
    ERR_clear_error();
  }
  return contexte;
}

TypeEmpreinteSha1 EmpreinteDe(const TContexteCertificatPlateforme& c) {
  TypeEmpreinteSha1 e;
  unsigned int taille = 0;
  if (!c.Certificat || X509_digest(c.Certificat, EVP_sha1(), e.Valeur.data(), &taille) != 1 || taille != 20)
    LeverDerniere(Certificats_RS_ErreurEmpreinte);
  return e;
}

std::string NomDe(X509* certificat, uint32_t typeNom) {
  if (!certificat) return {};
  unsigned long drapeaux = XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV | ASN1_STRFLGS_UTF8_CONVERT | ASN1_STRFLGS_ESC_CTRL;
  switch (typeNom) {
    case CERT_SIMPLE_NAME_STR:
      drapeaux |= XN_FLAG_FN_NONE;
      break;
    case CERT_OID_NAME_STR:
      drapeaux |= XN_FLAG_FN_OID;
      break;
    default:
      drapeaux |= XN_FLAG_FN_SN;
      break;
  }
  TBio bio(BIO_new(BIO_s_mem()));
  if (!bio || X509_NAME_print_ex(bio.get(), X509_get_subject_name(certificat), 0, drapeaux) < 0) {
    ERR_clear_error();
    return {};
  }
  return ContenuBio(bio.get());
}

TDateTime DateLocale(const ASN1_TIME* temps) {
  struct tm utc {};
  if (!temps || ASN1_TIME_to_tm(temps, &utc) != 1) {
    ERR_clear_error();
    return {};
  }
  const time_t instant = timegm(&utc);
  struct tm local {};
  if (!localtime_r(&instant, &local)) return {};
  TDateTime date;
  if (!EssayerEncoderDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date)) return {};
  return date;
}

// Writes a file through a temporary one of the same folder and a rename, with the mode given from its creation.
// The temporary file is created exclusively under a random name: a link or a file planted there is never opened.
void EcrireFichier(const fs::path& chemin, const std::string& contenu, mode_t mode) {
  const plateforme::TFichierTemporaire fichier =
      plateforme::CreerFichierTemporaire(chemin.has_parent_path() ? chemin.parent_path() : fs::path("."),
                                         "." + chemin.filename().string() + ".", ".tmp", mode);
  if (fichier.Descripteur < 0) LeverDerniere(Certificats_RS_ErreurAjout);
  const int fd = fichier.Descripteur;
  const fs::path& temporaire = fichier.Chemin;
  size_t ecrits = 0;
  while (ecrits < contenu.size()) {
    const ssize_t n = ::write(fd, contenu.data() + ecrits, contenu.size() - ecrits);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int erreur = errno;
      ::close(fd);
      ::unlink(temporaire.c_str());
      errno = erreur;
      LeverDerniere(Certificats_RS_ErreurAjout);
    }
    ecrits += static_cast<size_t>(n);
  }
  if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
    const int erreur = errno;
    ::close(fd);
    ::unlink(temporaire.c_str());
    errno = erreur;
    LeverDerniere(Certificats_RS_ErreurAjout);
  }
  ::close(fd);
  if (::rename(temporaire.c_str(), chemin.c_str()) != 0) {
    const int erreur = errno;
    ::unlink(temporaire.c_str());
    errno = erreur;
    LeverDerniere(Certificats_RS_ErreurAjout);
  }
}

std::string LireFichier(const fs::path& chemin, bool& lu) {
  std::ifstream f(chemin, std::ios::binary);
  lu = static_cast<bool>(f);
  return lu ? std::string(std::istreambuf_iterator<char>(f), {}) : std::string();
}

EVP_PKEY* LireCle(const std::string& pem) {
  TBio bio = BioMemoire(pem.data(), pem.size());
  EVP_PKEY* cle = PEM_read_bio_PrivateKey_ex(bio.get(), nullptr, nullptr, nullptr,
                                             TSingletonCryptographieMS::GetContexte(), nullptr);
  ERR_clear_error();
  return cle;
}

// The certificates of a PKCS#12 blob: the one of the key first, with its key, then the others.
std::vector<PContexteCertificat> LirePfx(const TOctets& octets, std::string_view motDePasse, bool& ok) {
  std::vector<PContexteCertificat> resultat;
  ok = false;
  const auto* p = octets.data();
  PKCS12* p12 = d2i_PKCS12(nullptr, &p, static_cast<long>(std::min<size_t>(octets.size(), INT32_MAX)));
  if (!p12) return resultat;
  const std::string mdp(motDePasse);
  EVP_PKEY* cle = nullptr;
  X509* certificat = nullptr;
  STACK_OF(X509)* autres = nullptr;
  const int r = PKCS12_parse(p12, mdp.c_str(), &cle, &certificat, &autres);
  PKCS12_free(p12);
  if (r != 1) return resultat;
  ok = true;
  if (certificat) {
    auto c = std::make_shared<TContexteCertificatPlateforme>();
    c->Certificat = certificat;
    c->Cle = cle;
    cle = nullptr;
    resultat.push_back(std::move(c));
  }
  EVP_PKEY_free(cle);
  for (int i = 0; autres && i < sk_X509_num(autres); ++i) {
    auto c = std::make_shared<TContexteCertificatPlateforme>();
    c->Certificat = sk_X509_value(autres, i);
    X509_up_ref(c->Certificat);
    resultat.push_back(std::move(c));
  }
  sk_X509_pop_free(autres, X509_free);
  return resultat;
}

// The certificates of a store folder, in file-name order. A certificate "<thumbprint>.pem" finds its key in
// "<thumbprint>.key"; PKCS#12 files are read with an empty password.
std::vector<PContexteCertificat> LireDossier(const fs::path& dossier) {
  std::vector<fs::path> fichiers;
  std::error_code ec;
  for (const auto& entree : fs::directory_iterator(dossier, ec))
    if (entree.is_regular_file(ec)) fichiers.push_back(entree.path());
  std::sort(fichiers.begin(), fichiers.end());
  std::vector<PContexteCertificat> resultat;
  for (const fs::path& fichier : fichiers) {
    const std::string extension = Minuscules(fichier.extension().string());
    bool lu = false;
    if (extension == ".p12" || extension == ".pfx") {
      const std::string contenu = LireFichier(fichier, lu);
      bool ok = false;
      for (auto& c : LirePfx(TOctets(contenu.begin(), contenu.end()), "", ok)) resultat.push_back(std::move(c));
      ERR_clear_error();
      continue;
    }
    if (extension != ".pem" && extension != ".crt" && extension != ".cer") continue;
    const std::string contenu = LireFichier(fichier, lu);
    auto contexte = lu ? LireCertificat(contenu.data(), contenu.size()) : nullptr;
    ERR_clear_error();
    if (!contexte) continue;
    fs::path fichierCle = fichier;
    fichierCle.replace_extension(".key");
    if (!contexte->Cle && fs::exists(fichierCle, ec)) {
      contexte->FichierCle = fichierCle;
      bool cleLue = false;
      const std::string pem = LireFichier(fichierCle, cleLue);
      contexte->Cle = cleLue ? LireCle(pem) : nullptr;
      if (contexte->Cle && X509_check_private_key(contexte->Certificat, contexte->Cle) != 1) {
        EVP_PKEY_free(contexte->Cle);
        contexte->Cle = nullptr;
      }
      ERR_clear_error();
      contexte->CleIllisible = contexte->Cle == nullptr;
    }
    resultat.push_back(std::move(contexte));
  }
  return resultat;
}

std::string PemDeCle(EVP_PKEY* cle) {
  TBio bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_PrivateKey(bio.get(), cle, nullptr, nullptr, 0, nullptr, nullptr) != 1) return {};
  return ContenuBio(bio.get());
}

class TCertificat : public TObjetInterfacable, public virtual ICertificat {
  KORVO_CLASSE(TCertificat, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICertificat)
 public:
  TCertificat() : TObjetInterfacable(true) {}
  explicit TCertificat(PContexteCertificat contexte) : TObjetInterfacable(true), FContexte(std::move(contexte)) {}

  PContexteCertificat GetContexte() override { return FContexte; }
  void SetContexte(PContexteCertificat contexte) override { FContexte = std::move(contexte); }

  TOctets Serialiser() override {
    unsigned char* der = nullptr;
    const int taille = FContexte && FContexte->Certificat ? i2d_X509(FContexte->Certificat, &der) : -1;
    if (taille <= 0) {
      if (!FContexte) errno = EINVAL;
      LeverDerniere(Certificats_RS_ErreurSerialisation);
    }
    TOctets octets(der, der + taille);
    OPENSSL_free(der);
    return octets;
  }

  void Deserialiser(const TOctets& octets) override {
    auto contexte = LireCertificat(octets.data(), octets.size());
    if (!contexte) {
      errno = EINVAL;
      LeverDerniere(Certificats_RS_ErreurDeserialisation);
    }
    FContexte = std::move(contexte);
  }

  std::string NomSujet(uint32_t typeNom) override { return FContexte ? NomDe(FContexte->Certificat, typeNom) : ""; }

  TypeUsagesCertificat Usages() override {
    TypeUsagesCertificat usages = 0;
    if (!FContexte) return usages;
    auto* eku =
        static_cast<EXTENDED_KEY_USAGE*>(X509_get_ext_d2i(FContexte->Certificat, NID_ext_key_usage, nullptr, nullptr));
    if (!eku) {
      ERR_clear_error();
      return usages;
    }
    for (int i = 0; i < sk_ASN1_OBJECT_num(eku); ++i) {
      const int nid = OBJ_obj2nid(sk_ASN1_OBJECT_value(eku, i));
      if (nid == NID_client_auth) usages |= UsageAuthentificationClient;
      if (nid == NID_server_auth) usages |= UsageAuthentificationServeur;
    }
    EXTENDED_KEY_USAGE_free(eku);
    return usages;
  }

  TDateTime DateDebutValidite() override {
    return FContexte ? DateLocale(X509_get0_notBefore(FContexte->Certificat)) : TDateTime();
  }
  TDateTime DateFinValidite() override {
    return FContexte ? DateLocale(X509_get0_notAfter(FContexte->Certificat)) : TDateTime();
  }

  TypeEmpreinteSha1 Empreinte() override {
    if (!FContexte) {
      errno = EINVAL;
      LeverDerniere(Certificats_RS_ErreurEmpreinte);
    }
    return EmpreinteDe(*FContexte);
  }

  bool PossedeClePrivee(bool& present) override {
    present = false;
    if (!FContexte || FContexte->CleIllisible) return false;
    present = FContexte->Cle != nullptr;
    return true;
  }

  void DefinirDroitsClePrivee(std::string_view compte) override {
    if (!FContexte || FContexte->FichierCle.empty()) {
      errno = ENOENT;
      LeverDerniere(Certificats_RS_ErreurDroitsClePrivee);
    }
    const char* fichier = FContexte->FichierCle.c_str();
    if (!compte.empty()) {
      const std::string nom(compte);
      errno = 0;
      struct passwd* utilisateur = getpwnam(nom.c_str());
      if (!utilisateur) {
        if (errno == 0) errno = ENOENT;
        LeverDerniere(Certificats_RS_ErreurDroitsClePrivee);
      }
      if (::chown(fichier, utilisateur->pw_uid, static_cast<gid_t>(-1)) != 0)
        LeverDerniere(Certificats_RS_ErreurDroitsClePrivee);
    }
    if (::chmod(fichier, S_IRUSR | S_IWUSR) != 0) LeverDerniere(Certificats_RS_ErreurDroitsClePrivee);
  }

  TOctets Signer(const TOctets& donnees) override {
    if (!FContexte || !FContexte->Cle) {
      errno = ENOENT;
      LeverDerniere(Certificats_RS_ErreurAccesClePrivee);
    }
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t taille = 0;
    TOctets signature;
    bool ok = ctx &&
              EVP_DigestSignInit_ex(ctx, nullptr, "SHA1", TSingletonCryptographieMS::GetContexte(), nullptr,
                                    FContexte->Cle, nullptr) == 1 &&
              EVP_DigestSignUpdate(ctx, donnees.data(), donnees.size()) == 1 &&
              EVP_DigestSignFinal(ctx, nullptr, &taille) == 1;
    if (ok) {
      signature.resize(taille);
      ok = EVP_DigestSignFinal(ctx, signature.data(), &taille) == 1;
      signature.resize(taille);
    }
    const uint32_t erreur = ok ? 0 : DerniereErreurPlateforme();
    EVP_MD_CTX_free(ctx);
    if (!ok) throw CreerExceptionHachage(erreur);
    return signature;
  }

 private:
  PContexteCertificat FContexte;
};

class TMagasinCertificats : public TObjetInterfacable, public virtual IMagasinCertificats {
  KORVO_CLASSE(TMagasinCertificats, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMagasinCertificats)
 public:
  TMagasinCertificats() : TObjetInterfacable(true) {}
  explicit TMagasinCertificats(PMagasinCertificats magasin) : TObjetInterfacable(true), FMagasin(std::move(magasin)) {}

  PMagasinCertificats GetHandle() override { return FMagasin; }
  void SetHandle(PMagasinCertificats magasin) override { FMagasin = std::move(magasin); }

  std::vector<TRef<ICertificat>> Certificats() override {
    std::vector<TRef<ICertificat>> resultat;
    for (auto& contexte : Contextes()) resultat.emplace_back(CreerRef<TCertificat>(std::move(contexte)));
    return resultat;
  }

  TRef<ICertificat> Ajouter(ICertificat* certificat, std::string_view compte) override {
    PContexteCertificat source = certificat ? certificat->GetContexte() : nullptr;
    if (!source || !source->Certificat || !FMagasin) {
      errno = EINVAL;
      LeverDerniere(Certificats_RS_ErreurAjout);
    }
    const TypeEmpreinteSha1 empreinte = EmpreinteDe(*source);
    PContexteCertificat stocke;
    if (FMagasin->Dossier.empty()) {
      auto& liste = FMagasin->Memoire;
      std::erase_if(liste, [&](const PContexteCertificat& c) { return EmpreinteDe(*c) == empreinte; });
      liste.push_back(source);
      stocke = source;
    } else {
      const std::string nom = EmpreinteSha1EnHexa(empreinte);
      const fs::path fichier = FMagasin->Dossier / (nom + ".pem");
      TBio bio(BIO_new(BIO_s_mem()));
      if (!bio || PEM_write_bio_X509(bio.get(), source->Certificat) != 1) LeverDerniere(Certificats_RS_ErreurAjout);
      fs::path fichierCle = fichier;
      fichierCle.replace_extension(".key");
      if (source->Cle) {
        const std::string pem = PemDeCle(source->Cle);
        if (pem.empty()) LeverDerniere(Certificats_RS_ErreurAjout);
        EcrireFichier(fichierCle, pem, S_IRUSR | S_IWUSR);
      } else {
        std::error_code ec;
        fs::remove(fichierCle, ec);
      }
      EcrireFichier(fichier, ContenuBio(bio.get()), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
      auto copie = std::make_shared<TContexteCertificatPlateforme>();
      copie->Certificat = X509_dup(source->Certificat);
      if (source->Cle && EVP_PKEY_up_ref(source->Cle) == 1) copie->Cle = source->Cle;
      if (source->Cle) copie->FichierCle = fichierCle;
      stocke = std::move(copie);
    }
    TRef<ICertificat> resultat(CreerRef<TCertificat>(stocke));
    bool present = false;
    if (!compte.empty() && resultat->PossedeClePrivee(present) && present) resultat->DefinirDroitsClePrivee(compte);
    return resultat;
  }

  TRef<ICertificat> ChercherParEmpreinte(const TValeurEmpreinteSha1& empreinte) override {
    for (auto& contexte : Contextes())
      if (EmpreinteDe(*contexte).Valeur == empreinte)
        return TRef<ICertificat>(CreerRef<TCertificat>(std::move(contexte)));
    return {};
  }

  TRef<ICertificat> ChercherParSujet(std::string_view texte) override {
    const std::string cherche = Minuscules(texte);
    for (auto& contexte : Contextes())
      if (Minuscules(NomDe(contexte->Certificat, CERT_X500_NAME_STR)).find(cherche) != std::string::npos)
        return TRef<ICertificat>(CreerRef<TCertificat>(std::move(contexte)));
    return {};
  }

 private:
  std::vector<PContexteCertificat> Contextes() {
    if (!FMagasin) return {};
    if (FMagasin->Dossier.empty()) return FMagasin->Memoire;
    return LireDossier(FMagasin->Dossier);
  }

  PMagasinCertificats FMagasin;
};

}  // namespace

TRef<ICertificat> NouveauCertificat() { return TRef<ICertificat>(CreerRef<TCertificat>()); }

TRef<IMagasinCertificats> NouveauMagasinCertificats() {
  return TRef<IMagasinCertificats>(CreerRef<TMagasinCertificats>());
}

fs::path DossierMagasinSysteme(std::string_view nom, bool machine) {
  const fs::path racine =
      machine ? plateforme::DossierConfigurationMachine() : plateforme::DossierConfigurationUtilisateur();
  return racine / "Certificats" / std::string(nom);
}

TRef<IMagasinCertificats> OuvrirMagasinSysteme(std::string_view nom, bool machine) {
  auto lever = [&](int erreur) {
    errno = erreur;
    const uint32_t code = DerniereErreurPlateforme();
    throw Exception(Format(Certificats_RS_ErreurOuvertureMagasinNomme, {nom, code, MessageErreurPlateforme(code)}));
  };
  // One folder name: never a path that leaves the stores' folder.
  if (nom.empty() || nom == "." || nom == ".." || nom.find('/') != std::string_view::npos ||
      nom.find('\0') != std::string_view::npos)
    lever(EINVAL);
  TSingletonCryptographieMS::Initialiser();
  const fs::path dossier = DossierMagasinSysteme(nom, machine);
  std::error_code ec;
  if (!fs::is_directory(dossier, ec)) {
    fs::create_directories(dossier, ec);
    if (ec) lever(ec.value());
    ::chmod(dossier.c_str(), S_IRWXU);
  }
  if (::access(dossier.c_str(), R_OK | X_OK) != 0) lever(errno);
  auto magasin = std::make_shared<TMagasinPlateforme>();
  magasin->Dossier = dossier;
  return TRef<IMagasinCertificats>(CreerRef<TMagasinCertificats>(std::move(magasin)));
}

bool EstUnPfx(const TOctets& octets) {
  const auto* p = octets.data();
  PKCS12* p12 = d2i_PKCS12(nullptr, &p, static_cast<long>(std::min<size_t>(octets.size(), INT32_MAX)));
  ERR_clear_error();
  PKCS12_free(p12);
  return p12 != nullptr;
}

TRef<IMagasinCertificats> ImporterPfx(const TOctets& octets, std::string_view motDePasse) {
  TSingletonCryptographieMS::Initialiser();
  bool ok = false;
  auto contextes = LirePfx(octets, motDePasse, ok);
  if (!ok) {
    if (ERR_peek_last_error() == 0) errno = EINVAL;
    LeverDerniere(Certificats_RS_ErreurOuvertureMagasin);
  }
  auto magasin = std::make_shared<TMagasinPlateforme>();
  magasin->Memoire = std::move(contextes);
  return TRef<IMagasinCertificats>(CreerRef<TMagasinCertificats>(std::move(magasin)));
}

TRef<ICertificat> ChargerCertificat(const TOctets& octets) {
  TSingletonCryptographieMS::Initialiser();
  auto contexte = LireCertificat(octets.data(), octets.size());
  if (!contexte) {
    if (ERR_peek_last_error() == 0) errno = EINVAL;
    LeverDerniere(Certificats_RS_ErreurChargement);
  }
  return TRef<ICertificat>(CreerRef<TCertificat>(PContexteCertificat(std::move(contexte))));
}

std::string PemCertificat(const PContexteCertificat& contexte) {
  if (!contexte || !contexte->Certificat) return {};
  TBio bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_X509(bio.get(), contexte->Certificat) != 1) return {};
  return ContenuBio(bio.get());
}

std::string PemClePrivee(const PContexteCertificat& contexte) {
  if (!contexte || !contexte->Cle) return {};
  return PemDeCle(contexte->Cle);
}

}  // namespace korvo
