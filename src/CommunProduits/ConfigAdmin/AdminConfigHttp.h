// TAdminConfigHttp: the machine's URL reservations and certificate bindings (Http/ConfigurationHttpMachine.h)
// listed, explained, created and deleted, and the certificates checked for HTTPS. A reservation's rights are the
// accounts that may listen ("x") or delegate ("w") in POSIX ACL short text ("g:users:x"). Changes need root:
// otherwise they fail as access refused (code 5) and nothing is written. Main thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Certificats.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/Http/ConfigurationHttpMachine.h"
#include "Librairies/LibrairiesKorvo/Textes/UrlDecomposee.h"

namespace korvo {

KORVO_RS(AdminConfigHttp, PrefixeDejaReserve, "Le préfixe d'URL %s est déjà réservé.");
KORVO_RS(AdminConfigHttp, PrefixeAutreSchemaReserve,
         "Le prefixe d'URL %0:s ne peut pas être réservé car le préfixe %1:s est déjà réservé.");
KORVO_RS(AdminConfigHttp, EchecReservation, "La réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s");
KORVO_RS(AdminConfigHttp, EchecSuppressionReservation,
         "La suppression de la réservation du préfixe d'URL %0:s a échoué (0x%1:.8x) : %2:s");
KORVO_RS(AdminConfigHttp, EchecCreationLiaison,
         "La création de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s");
KORVO_RS(AdminConfigHttp, EchecSuppressionLiaison,
         "La suppression de la liaison avec le certificat %0:s a échoué (0x%1:.8x) : %2:s");
KORVO_RS(AdminConfigHttp, MasqueInvalide, "Masque réseau invalide (0x%0:.8x) : %1:s");
KORVO_RS(AdminConfigHttp, CertificatIntrouvableEmpreinte, "Certificat introuvable %s");
KORVO_RS(AdminConfigHttp, AucunDroit, "Aucun droit");
KORVO_RS(AdminConfigHttp, PeutLire, "%s peut lire");
KORVO_RS(AdminConfigHttp, PeutEcouterEtDeleguer, "%s peut écouter et déléguer");
KORVO_RS(AdminConfigHttp, PeutEcouter, "%s peut écouter");
KORVO_RS(AdminConfigHttp, PeutDeleguer, "%s peut déléguer");
KORVO_RS(AdminConfigHttp, SddlTexte, "SDDL : %s");
KORVO_RS(AdminConfigHttp, CertificatIntrouvable, "Le certificat est introuvable.");
KORVO_RS(AdminConfigHttp, CertificatSansRoleServeur,
         "Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur distant.");
KORVO_RS(AdminConfigHttp, CertificatSansClePrivee,
         "Le certificat ne convient pas car il n'y a pas de clé privée associée.");
KORVO_RS(AdminConfigHttp, CertificatHorsValidite, "Le certificat n'est valide que du %0:s au %1:s.");
KORVO_RS(AdminConfigHttp, LiaisonInvalide,
         "La liaison avec un certificat pour le masque réseau %0:s est invalide : %1:s");
KORVO_RS(AdminConfigHttp, AucuneLiaisonPort, "Aucune liaison avec un certificat n'a été définie pour le port %d.");
KORVO_RS(AdminConfigHttp, AccesRefuse, "Accès refusé (droits de l'administrateur, root, nécessaires).");
KORVO_RS(AdminConfigHttp, ParametreIncorrect, "Paramètre incorrect.");
KORVO_RS(AdminConfigHttp, ElementIntrouvable, "Élément introuvable.");
KORVO_RS(AdminConfigHttp, ElementExistant, "Impossible de créer un fichier déjà existant.");

// The codes of the failures: access refused (not root), invalid parameter, already exists, not found, and a
// failed write of the machine settings.
inline constexpr uint32_t CodeAccesRefuseConfigHttp = 5;
inline constexpr uint32_t CodeParametreIncorrectConfigHttp = 87;
inline constexpr uint32_t CodeDejaExistantConfigHttp = 183;
inline constexpr uint32_t CodeIntrouvableConfigHttp = 1168;
inline constexpr uint32_t CodeEcritureConfigHttp = 29;

// The application identifier of the bindings the program creates.
inline constexpr TGUID AppIdLiaisonsKorvo = Guid("{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}");

struct TypeReservationUrl {
  std::string PrefixeUrl;
  std::string Sddl;  // the rights, POSIX ACL short text ("g:users:x")
  TypeUrlDecomposee PrefixeUrlDecompose;
};

struct TypeLiaisonCertificat {
  std::array<uint8_t, 28> Buffer{};  // the socket address (sockaddr_in or sockaddr_in6)
  std::string MasqueReseau;          // "0.0.0.0:443", "[::]:443"
  int32_t TypeAdresse = 0;           // 2 (IPv4), 23 (IPv6)
  TypeEmpreinteSha1 Sha1Certificat;
  TGUID AppId;
  std::string NomMagasin;  // "MY" when none is stored
  std::string StrTypeAdresse;
  std::string ObjetCertificat;
};

// HTTPS first; host "+", then named hosts, then "*"; port; path, then extra information.
struct TComparateurReservationsUrl {
  static int32_t Comparer(const TypeReservationUrl& A, const TypeReservationUrl& B);
  bool operator()(const TypeReservationUrl& A, const TypeReservationUrl& B) const { return Comparer(A, B) < 0; }
};

class TAdminConfigHttp {
 public:
  TAdminConfigHttp() = default;

  std::vector<TypeReservationUrl> ListerReservationsUrl();
  static void TrierListeReservationsUrl(std::vector<TypeReservationUrl>& AListe);
  // The reservation of exactly that prefix (case ignored), the record filled when found.
  bool ChercherReservationParPrefixe(TypeReservationUrl& AReservation);
  bool PrefixeUrlDejaReserve(const std::string& APrefixe);
  // Reserves the prefix (completed with a final "/") with its rights. Raises the Part's messages: already
  // reserved (with or without its "/"), reserved in the other scheme, or the failure with its code.
  void CreerReservation(const TypeReservationUrl& AReservation);
  void SupprimerReservation(const TypeReservationUrl& AReservation);
  // New rights for an existing reservation, in one write of the table: the former entry is never lost.
  void ModifierDroitsReservation(const TypeReservationUrl& AReservation);
  static std::vector<std::string> DroitsEnClair(const std::vector<TypeReservationUrl>& AReservations,
                                                bool AInclureSddl);
  // One line per account ("\r\n" between): "users peut écouter"; "Aucun droit" without entry; an empty text when
  // the rights cannot be read. AInclureSddl appends "\r\n\r\n" and "SDDL : " with the text.
  static std::string SddlEnClair(const std::string& ASddl, bool AInclureSddl);

  std::vector<TypeLiaisonCertificat> ListerLiaisonsCertificats();
  bool ChercherLiaisonParMasqueReseauEtTypeAdresse(TypeLiaisonCertificat& ALiaison);
  void CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
  // The bindings of several families, all or none: a failed one leaves the table as it was.
  void CreerLiaisonsCertificat(const std::vector<TypeLiaisonCertificat>& ALiaisons);
  void SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);

  // Raises when the certificate cannot serve HTTPS: missing, not for server authentication, without private
  // key, or outside its validity.
  static void VerifierCertificat(ICertificat* ACertificat);
  // Raises when no binding has the port, or when one's certificate fails VerifierCertificat.
  void VerifierLiaisonsCertificatsAveclePort(uint16_t APortTcp);

  // The text of a family: "IP v4", "IP v6", else the number in parentheses.
  static std::string TexteTypeAdresse(int32_t ATypeAdresse);
  // The certificate of a binding in its store of the machine, nullptr when missing.
  static TRef<ICertificat> CertificatDeLaLiaison(const TypeLiaisonCertificat& ALiaison);

 private:
  static TypeReservationUrl Convertir(const TypeReservationUrlMachine& AReservation);
  static TypeLiaisonCertificat Convertir(const TypeLiaisonCertificatMachine& ALiaison);
  static std::vector<TypeReservationUrlMachine> LireReservations();
  static std::vector<TypeLiaisonCertificatMachine> LireLiaisons();
};

}  // namespace korvo
