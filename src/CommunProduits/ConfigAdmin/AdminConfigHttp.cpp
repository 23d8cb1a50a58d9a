#include "CommunProduits/ConfigAdmin/AdminConfigHttp.h"

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>

#include <algorithm>
#include <cstring>

#include "CommunProduits/ConfigAdmin/AdministrateurWindows.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

namespace korvo {

namespace {

[[noreturn]] void Echouer(const TChaineRessource& AMessage, const std::string& AObjet, uint32_t ACode,
                          const TChaineRessource& ATexte) {
  throw Exception(Format(AMessage, {AObjet, ACode, LireChaine(ATexte)}));
}

[[noreturn]] void EchouerEcriture(const TChaineRessource& AMessage, const std::string& AObjet,
                                  const std::string& AErreur) {
  throw Exception(Format(AMessage, {AObjet, CodeEcritureConfigHttp, AErreur}));
}

std::string AvecBarreFinale(std::string APrefixe) {
  if (APrefixe.empty() || APrefixe.back() != '/') APrefixe += '/';
  return APrefixe;
}

// The same prefix in the other scheme: "http:" for "https:", "https:" for "http:" (case ignored).
std::string AutreSchema(const std::string& APrefixe) {
  const std::string minuscules = EnMinusculesAscii(APrefixe);
  if (minuscules.starts_with("https:")) return "http:" + APrefixe.substr(6);
  if (minuscules.starts_with("http:")) return "https:" + APrefixe.substr(5);
  return APrefixe;
}

const TypeReservationUrlMachine* Trouver(const std::vector<TypeReservationUrlMachine>& ATable,
                                         const std::string& APrefixe) {
  for (const auto& r : ATable)
    if (EgalesSansCasseAscii(r.PrefixeUrl, APrefixe)) return &r;
  return nullptr;
}

// The account's name: a number is looked up, a name kept; an unknown number stays as it is.
std::string NomCompte(const TypeEntreeAclReservation& AEntree) {
  if (AEntree.Compte.find_first_not_of("0123456789") != std::string::npos) return AEntree.Compte;
  std::vector<char> tampon(16384);
  const auto numero = static_cast<unsigned>(std::stoul(AEntree.Compte));
  if (AEntree.Groupe) {
    group g{};
    group* trouve = nullptr;
    if (getgrgid_r(numero, &g, tampon.data(), tampon.size(), &trouve) == 0 && trouve) return g.gr_name;
  } else {
    passwd p{};
    passwd* trouve = nullptr;
    if (getpwuid_r(numero, &p, tampon.data(), tampon.size(), &trouve) == 0 && trouve) return p.pw_name;
  }
  return AEntree.Compte;
}

std::string DateCourte(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, annee);
  return texte;
}

void ExigerRoot(const TChaineRessource& AMessage, const std::string& AObjet) {
  if (!EstAdministrateurWindows()) Echouer(AMessage, AObjet, CodeAccesRefuseConfigHttp, AdminConfigHttp_RS_AccesRefuse);
}

}  // namespace

int32_t TComparateurReservationsUrl::Comparer(const TypeReservationUrl& A, const TypeReservationUrl& B) {
  const auto& a = A.PrefixeUrlDecompose;
  const auto& b = B.PrefixeUrlDecompose;
  if (a.Https != b.Https) return a.Https ? -1 : 1;
  const auto rang = [](const std::string& hote) { return hote == "+" ? 0 : hote == "*" ? 2 : 1; };
  if (rang(a.NomServeur) != rang(b.NomServeur)) return rang(a.NomServeur) < rang(b.NomServeur) ? -1 : 1;
  if (const int32_t c = ComparerChaines(a.NomServeur, b.NomServeur, 0)) return c;
  if (a.PortTcp != b.PortTcp) return a.PortTcp < b.PortTcp ? -1 : 1;
  if (const int32_t c = ComparerChaines(a.ParamUrl, b.ParamUrl, 0)) return c;
  return ComparerChaines(a.ExtraInfo, b.ExtraInfo, 0);
}

TypeReservationUrl TAdminConfigHttp::Convertir(const TypeReservationUrlMachine& AReservation) {
  TypeReservationUrl r;
  r.PrefixeUrl = AReservation.PrefixeUrl;
  r.Sddl = AReservation.Acl;
  TypePrefixeUrlReserve p;
  if (DecomposerPrefixeUrl(AReservation.PrefixeUrl, p)) {
    auto& d = r.PrefixeUrlDecompose;
    d.Https = p.Https;
    d.Protocole = p.Https ? "https" : "http";
    d.NomServeur = p.Hote;
    d.PortTcp = p.Port;
    d.ParamUrl = p.Chemin;
  }
  return r;
}

std::string TAdminConfigHttp::TexteTypeAdresse(int32_t ATypeAdresse) {
  if (ATypeAdresse == 2) return "IP v4";
  if (ATypeAdresse == 23) return "IP v6";
  return "(" + std::to_string(ATypeAdresse) + ")";
}

TRef<ICertificat> TAdminConfigHttp::CertificatDeLaLiaison(const TypeLiaisonCertificat& ALiaison) {
  try {
    return OuvrirMagasinSysteme(ALiaison.NomMagasin.empty() ? "MY" : ALiaison.NomMagasin, true)
        ->ChercherParEmpreinte(ALiaison.Sha1Certificat.Valeur);
  } catch (const Exception&) {
    return nullptr;
  }
}

TypeLiaisonCertificat TAdminConfigHttp::Convertir(const TypeLiaisonCertificatMachine& ALiaison) {
  TypeLiaisonCertificat l;
  l.MasqueReseau = ALiaison.MasqueReseau;
  l.TypeAdresse = ALiaison.TypeAdresse;
  l.Sha1Certificat = ALiaison.Sha1Certificat;
  l.AppId = ALiaison.AppId;
  l.NomMagasin = ALiaison.NomMagasin.empty() ? "MY" : ALiaison.NomMagasin;
  l.StrTypeAdresse = TexteTypeAdresse(ALiaison.TypeAdresse);
  // The socket address, as the system holds it.
  const size_t p = l.MasqueReseau.rfind(':');
  const std::string adresse = l.MasqueReseau.substr(0, p);
  const auto port = static_cast<uint16_t>(std::stoul(l.MasqueReseau.substr(p + 1)));
  if (l.TypeAdresse == 2) {
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_port = htons(port);
    if (inet_pton(AF_INET, adresse.c_str(), &s.sin_addr) == 1) std::memcpy(l.Buffer.data(), &s, sizeof s);
  } else {
    sockaddr_in6 s{};
    s.sin6_family = AF_INET6;
    s.sin6_port = htons(port);
    const std::string sansCrochets = adresse.size() >= 2 ? adresse.substr(1, adresse.size() - 2) : adresse;
    if (inet_pton(AF_INET6, sansCrochets.c_str(), &s.sin6_addr) == 1) std::memcpy(l.Buffer.data(), &s, sizeof s);
  }
  if (TRef<ICertificat> certificat = CertificatDeLaLiaison(l))
    l.ObjetCertificat = certificat->NomSujet(CERT_SIMPLE_NAME_STR);
  else
    l.ObjetCertificat =
        Format(AdminConfigHttp_RS_CertificatIntrouvableEmpreinte, {EmpreinteSha1EnHexa(l.Sha1Certificat)});
  return l;
}

std::vector<TypeReservationUrlMachine> TAdminConfigHttp::LireReservations() { return LireReservationsUrlMachine(); }
std::vector<TypeLiaisonCertificatMachine> TAdminConfigHttp::LireLiaisons() { return LireLiaisonsCertificatsMachine(); }

std::vector<TypeReservationUrl> TAdminConfigHttp::ListerReservationsUrl() {
  std::vector<TypeReservationUrl> r;
  for (const auto& e : LireReservations()) r.push_back(Convertir(e));
  return r;
}

void TAdminConfigHttp::TrierListeReservationsUrl(std::vector<TypeReservationUrl>& AListe) {
  std::stable_sort(AListe.begin(), AListe.end(), TComparateurReservationsUrl());
}

bool TAdminConfigHttp::ChercherReservationParPrefixe(TypeReservationUrl& AReservation) {
  const auto table = LireReservations();
  const auto* trouvee = Trouver(table, AReservation.PrefixeUrl);
  if (!trouvee) return false;
  AReservation = Convertir(*trouvee);
  return true;
}

bool TAdminConfigHttp::PrefixeUrlDejaReserve(const std::string& APrefixe) {
  TypeReservationUrl r;
  r.PrefixeUrl = APrefixe;
  return ChercherReservationParPrefixe(r);
}

void TAdminConfigHttp::CreerReservation(const TypeReservationUrl& AReservation) {
  const std::string& prefixe = AReservation.PrefixeUrl;
  ExigerRoot(AdminConfigHttp_RS_EchecReservation, prefixe);
  TypePrefixeUrlReserve decompose;
  std::vector<TypeEntreeAclReservation> entrees;
  if (!PrefixeUrlStockable(prefixe) || !DecomposerPrefixeUrl(prefixe, decompose) ||
      !AnalyserAclReservation(AReservation.Sddl, entrees))
    Echouer(AdminConfigHttp_RS_EchecReservation, prefixe, CodeParametreIncorrectConfigHttp,
            AdminConfigHttp_RS_ParametreIncorrect);
  auto table = LireReservations();
  const std::string complet = AvecBarreFinale(prefixe);
  if (Trouver(table, complet)) throw Exception(Format(AdminConfigHttp_RS_PrefixeDejaReserve, {complet}));
  if (const std::string autre = AutreSchema(complet); !EgalesSansCasseAscii(autre, complet) && Trouver(table, autre))
    throw Exception(Format(AdminConfigHttp_RS_PrefixeAutreSchemaReserve, {complet, autre}));
  table.push_back({complet, TexteAclReservation(entrees)});
  if (std::string erreur; !EcrireReservationsUrlMachine(table, erreur))
    EchouerEcriture(AdminConfigHttp_RS_EchecReservation, prefixe, erreur);
}

void TAdminConfigHttp::SupprimerReservation(const TypeReservationUrl& AReservation) {
  const std::string& prefixe = AReservation.PrefixeUrl;
  ExigerRoot(AdminConfigHttp_RS_EchecSuppressionReservation, prefixe);
  auto table = LireReservations();
  const auto taille = table.size();
  std::erase_if(table, [&](const auto& r) { return EgalesSansCasseAscii(r.PrefixeUrl, prefixe); });
  if (table.size() == taille)
    Echouer(AdminConfigHttp_RS_EchecSuppressionReservation, prefixe, CodeIntrouvableConfigHttp,
            AdminConfigHttp_RS_ElementIntrouvable);
  if (std::string erreur; !EcrireReservationsUrlMachine(table, erreur))
    EchouerEcriture(AdminConfigHttp_RS_EchecSuppressionReservation, prefixe, erreur);
}

void TAdminConfigHttp::ModifierDroitsReservation(const TypeReservationUrl& AReservation) {
  const std::string& prefixe = AReservation.PrefixeUrl;
  ExigerRoot(AdminConfigHttp_RS_EchecReservation, prefixe);
  std::vector<TypeEntreeAclReservation> entrees;
  if (!AnalyserAclReservation(AReservation.Sddl, entrees))
    Echouer(AdminConfigHttp_RS_EchecReservation, prefixe, CodeParametreIncorrectConfigHttp,
            AdminConfigHttp_RS_ParametreIncorrect);
  auto table = LireReservations();
  auto trouvee = std::find_if(table.begin(), table.end(),
                              [&](const auto& r) { return EgalesSansCasseAscii(r.PrefixeUrl, prefixe); });
  if (trouvee == table.end())
    Echouer(AdminConfigHttp_RS_EchecReservation, prefixe, CodeIntrouvableConfigHttp,
            AdminConfigHttp_RS_ElementIntrouvable);
  trouvee->Acl = TexteAclReservation(entrees);
  if (std::string erreur; !EcrireReservationsUrlMachine(table, erreur))
    EchouerEcriture(AdminConfigHttp_RS_EchecReservation, prefixe, erreur);
}

std::vector<std::string> TAdminConfigHttp::DroitsEnClair(const std::vector<TypeReservationUrl>& AReservations,
                                                         bool AInclureSddl) {
  std::vector<std::string> r;
  for (const auto& e : AReservations) r.push_back(SddlEnClair(e.Sddl, AInclureSddl));
  return r;
}

std::string TAdminConfigHttp::SddlEnClair(const std::string& ASddl, bool AInclureSddl) {
  std::string texte;
  std::vector<TypeEntreeAclReservation> entrees;
  if (!AnalyserAclReservation(ASddl, entrees)) {
    texte.clear();
  } else if (entrees.empty()) {
    texte = LireChaine(AdminConfigHttp_RS_AucunDroit);
  } else {
    for (const auto& e : entrees) {
      const TChaineRessource* phrase = nullptr;
      if (e.Lire && !e.Ecouter && !e.Deleguer)
        phrase = &AdminConfigHttp_RS_PeutLire;
      else if (!e.Lire && e.Ecouter && e.Deleguer)
        phrase = &AdminConfigHttp_RS_PeutEcouterEtDeleguer;
      else if (!e.Lire && e.Ecouter)
        phrase = &AdminConfigHttp_RS_PeutEcouter;
      else if (!e.Lire && e.Deleguer)
        phrase = &AdminConfigHttp_RS_PeutDeleguer;
      if (!phrase) {
        // A mask the explanation does not know: no explanation at all.
        texte.clear();
        break;
      }
      if (!texte.empty()) texte += "\r\n";
      texte += Format(*phrase, {NomCompte(e)});
    }
  }
  if (AInclureSddl) texte += "\r\n\r\n" + Format(AdminConfigHttp_RS_SddlTexte, {ASddl});
  return texte;
}

std::vector<TypeLiaisonCertificat> TAdminConfigHttp::ListerLiaisonsCertificats() {
  std::vector<TypeLiaisonCertificat> r;
  for (const auto& l : LireLiaisons()) r.push_back(Convertir(l));
  return r;
}

bool TAdminConfigHttp::ChercherLiaisonParMasqueReseauEtTypeAdresse(TypeLiaisonCertificat& ALiaison) {
  for (const auto& l : LireLiaisons())
    if (l.TypeAdresse == ALiaison.TypeAdresse && l.MasqueReseau == ALiaison.MasqueReseau) {
      ALiaison = Convertir(l);
      return true;
    }
  return false;
}

void TAdminConfigHttp::CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
  CreerLiaisonsCertificat({ALiaison});
}

void TAdminConfigHttp::CreerLiaisonsCertificat(const std::vector<TypeLiaisonCertificat>& ALiaisons) {
  auto table = LireLiaisons();
  for (const auto& l : ALiaisons) {
    const std::string objet = l.ObjetCertificat.empty() ? EmpreinteSha1EnHexa(l.Sha1Certificat) : l.ObjetCertificat;
    ExigerRoot(AdminConfigHttp_RS_EchecCreationLiaison, objet);
    TypeLiaisonCertificatMachine m{l.MasqueReseau, l.TypeAdresse, l.Sha1Certificat, l.AppId,
                                   l.NomMagasin == "MY" ? std::string() : l.NomMagasin};
    if (AnalyserLiaisonsCertificats(SerialiserLiaisonsCertificats({m})).size() != 1)
      throw Exception(Format(AdminConfigHttp_RS_MasqueInvalide,
                             {CodeParametreIncorrectConfigHttp, LireChaine(AdminConfigHttp_RS_ParametreIncorrect)}));
    if (std::any_of(table.begin(), table.end(),
                    [&](const auto& t) { return t.TypeAdresse == m.TypeAdresse && t.MasqueReseau == m.MasqueReseau; }))
      Echouer(AdminConfigHttp_RS_EchecCreationLiaison, objet, CodeDejaExistantConfigHttp,
              AdminConfigHttp_RS_ElementExistant);
    table.push_back(std::move(m));
  }
  // One write for all the families: all or none.
  if (std::string erreur; !EcrireLiaisonsCertificatsMachine(table, erreur))
    EchouerEcriture(AdminConfigHttp_RS_EchecCreationLiaison,
                    ALiaisons.empty() ? std::string() : ALiaisons.front().ObjetCertificat, erreur);
}

void TAdminConfigHttp::SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
  ExigerRoot(AdminConfigHttp_RS_EchecSuppressionLiaison, ALiaison.ObjetCertificat);
  auto table = LireLiaisons();
  const auto taille = table.size();
  std::erase_if(table, [&](const auto& t) {
    return t.TypeAdresse == ALiaison.TypeAdresse && t.MasqueReseau == ALiaison.MasqueReseau;
  });
  if (table.size() == taille)
    Echouer(AdminConfigHttp_RS_EchecSuppressionLiaison, ALiaison.ObjetCertificat, CodeIntrouvableConfigHttp,
            AdminConfigHttp_RS_ElementIntrouvable);
  if (std::string erreur; !EcrireLiaisonsCertificatsMachine(table, erreur))
    EchouerEcriture(AdminConfigHttp_RS_EchecSuppressionLiaison, ALiaison.ObjetCertificat, erreur);
}

void TAdminConfigHttp::VerifierCertificat(ICertificat* ACertificat) {
  if (!ACertificat) throw Exception(AdminConfigHttp_RS_CertificatIntrouvable);
  if (!(ACertificat->Usages() & UsageAuthentificationServeur))
    throw Exception(AdminConfigHttp_RS_CertificatSansRoleServeur);
  if (bool present = false; ACertificat->PossedeClePrivee(present) && !present)
    throw Exception(AdminConfigHttp_RS_CertificatSansClePrivee);
  const TDateTime debut = ACertificat->DateDebutValidite();
  const TDateTime fin = ACertificat->DateFinValidite();
  const TDateTime maintenant = Maintenant();
  // The dates are days (time of day dropped): the last day counts whole.
  if (maintenant < debut || maintenant >= fin + 1.0)
    throw Exception(Format(AdminConfigHttp_RS_CertificatHorsValidite, {DateCourte(debut), DateCourte(fin)}));
}

void TAdminConfigHttp::VerifierLiaisonsCertificatsAveclePort(uint16_t APortTcp) {
  const std::string fin = ":" + std::to_string(APortTcp);
  bool trouvee = false;
  for (const auto& l : ListerLiaisonsCertificats()) {
    if (!l.MasqueReseau.ends_with(fin)) continue;
    trouvee = true;
    try {
      VerifierCertificat(CertificatDeLaLiaison(l).get());
    } catch (const Exception& e) {
      throw Exception(Format(AdminConfigHttp_RS_LiaisonInvalide, {l.MasqueReseau, e.Message()}));
    }
  }
  if (!trouvee) throw Exception(Format(AdminConfigHttp_RS_AucuneLiaisonPort, {static_cast<int64_t>(APortTcp)}));
}

}  // namespace korvo
