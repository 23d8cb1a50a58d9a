#include "ServeurGraphique/ImportUtilisateurs/ImportLDAP.h"

#include <lber.h>
#include <ldap.h>
#include <ldap_schema.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

// The filter parser of libldap, exported by the library though declared in its private headers.
extern "C" int ldap_pvt_put_filter(BerElement* ber, const char* str);

namespace korvo {

namespace {

constexpr const char* CategorieJournal = "Import LDAP";
constexpr int kDelaiSecondes = 15;

std::string& FichierCA() {
  static std::string fichier;
  return fichier;
}

std::string Minuscules(std::string_view ATexte) {
  std::string r(ATexte);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string Majuscules(std::string_view ATexte) {
  std::string r(ATexte);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::vector<std::string> Liste(char** ATableau) {
  std::vector<std::string> r;
  for (char** p = ATableau; p && *p; ++p) r.emplace_back(*p);
  return r;
}

// The URI of libldap for a normalised URL ("LDAP://host:port/..." -> "ldap://host:port").
std::string URIDe(const std::string& AURL, bool& ASecurise) {
  std::string reste = AURL;
  const std::string haut = Majuscules(AURL);
  ASecurise = false;
  if (haut.starts_with("LDAPS://")) {
    ASecurise = true;
    reste = AURL.substr(8);
  } else if (haut.starts_with("LDAP://")) {
    reste = AURL.substr(7);
  }
  const size_t barre = reste.find('/');
  if (barre != std::string::npos) reste.resize(barre);
  return (ASecurise ? "ldaps://" : "ldap://") + reste;
}

// Syntaxes by OID (RFC 4517 and the usual extensions).
enum class TypeRendu { Aucun, Texte, Booleen, Entier, Octets, Date };
TypeRendu RenduDe(std::string_view ASyntaxe) {
  constexpr std::string_view prefixe = "1.3.6.1.4.1.1466.115.121.1.";
  if (!ASyntaxe.starts_with(prefixe)) return TypeRendu::Aucun;
  const std::string_view numero = ASyntaxe.substr(prefixe.size());
  static const std::map<std::string_view, TypeRendu> rendus = {
      {"15", TypeRendu::Texte},  {"26", TypeRendu::Texte},  {"44", TypeRendu::Texte},  {"36", TypeRendu::Texte},
      {"12", TypeRendu::Texte},  {"38", TypeRendu::Texte},  {"50", TypeRendu::Texte},  {"11", TypeRendu::Texte},
      {"34", TypeRendu::Texte},  {"7", TypeRendu::Booleen}, {"27", TypeRendu::Entier}, {"40", TypeRendu::Octets},
      {"5", TypeRendu::Octets},  {"28", TypeRendu::Octets}, {"8", TypeRendu::Octets},  {"9", TypeRendu::Octets},
      {"10", TypeRendu::Octets}, {"24", TypeRendu::Date},   {"53", TypeRendu::Date},
  };
  const auto it = rendus.find(numero);
  return it == rendus.end() ? TypeRendu::Aucun : it->second;
}

bool Chiffres(std::string_view ATexte, size_t ADebut, size_t ANombre, int32_t& AValeur) {
  if (ADebut + ANombre > ATexte.size()) return false;
  AValeur = 0;
  for (size_t i = ADebut; i < ADebut + ANombre; ++i) {
    if (ATexte[i] < '0' || ATexte[i] > '9') return false;
    AValeur = AValeur * 10 + (ATexte[i] - '0');
  }
  return true;
}

}  // namespace

std::string FichierCALDAP() { return FichierCA(); }
void SetFichierCALDAP(std::string AChemin) { FichierCA() = std::move(AChemin); }

std::string NormaliserURLLDAP(std::string_view ATexte) {
  if (ATexte.empty()) return {};
  const std::string haut = Majuscules(ATexte);
  std::string prefixe = "LDAP://";
  std::string_view reste = ATexte;
  if (haut.starts_with("LDAPS://")) {
    prefixe = "LDAPS://";
    reste = ATexte.substr(8);
  } else if (haut.starts_with("LDAP://")) {
    reste = ATexte.substr(7);
  }
  std::string r = prefixe + std::string(reste);
  if (!r.ends_with('/')) r += '/';
  return r;
}

bool FragmentFiltreLDAPValide(std::string_view AFragment) {
  const std::string item = "(" + std::string(AFragment) + ")";
  if (item.find('\0') != std::string::npos) return false;
  // One item: the depth comes back to 0 at the last character only ("\" escapes come as "\hh", no parenthesis).
  int32_t profondeur = 0;
  for (size_t i = 0; i < item.size(); ++i) {
    if (item[i] == '(') {
      ++profondeur;
    } else if (item[i] == ')') {
      if (--profondeur < 0) return false;
      if (profondeur == 0 && i + 1 != item.size()) return false;
    }
  }
  if (profondeur != 0) return false;
  BerElement* ber = ber_alloc_t(LBER_USE_DER);
  if (!ber) return false;
  const int r = ldap_pvt_put_filter(ber, item.c_str());
  ber_free(ber, 1);
  return r == 0;
}

std::string FiltreRechercheLDAP(std::string_view AFragment) {
  if (AFragment.empty()) return "(objectclass=*)";
  if (!FragmentFiltreLDAPValide(AFragment))
    throw EErreurRechercheLDAP(Format(ImportLDAP_RS_FiltreMalForme, {std::string(AFragment)}));
  return "(&(objectclass=*)(" + std::string(AFragment) + "))";
}

std::string EchapperValeurFiltreLDAP(std::string_view AValeur) {
  std::string r;
  r.reserve(AValeur.size());
  static const char* hexa = "0123456789abcdef";
  for (const char c : AValeur) {
    if (c == '*' || c == '(' || c == ')' || c == '\\' || c == '\0') {
      const auto o = static_cast<unsigned char>(c);
      r += '\\';
      r += hexa[o >> 4];
      r += hexa[o & 15];
    } else {
      r += c;
    }
  }
  return r;
}

std::string TexteValeurLDAP(std::string_view ASyntaxe, std::string_view AValeur) {
  switch (RenduDe(ASyntaxe)) {
    case TypeRendu::Texte:
      return std::string(AValeur);
    case TypeRendu::Booleen:
      return Majuscules(AValeur) == "TRUE" ? LireChaine(ImportLDAP_RS_Vrai) : LireChaine(ImportLDAP_RS_Faux);
    case TypeRendu::Entier: {
      // The low 32 bits, read as unsigned.
      std::string_view v = AValeur;
      bool negatif = false;
      if (!v.empty() && (v[0] == '-' || v[0] == '+')) {
        negatif = v[0] == '-';
        v.remove_prefix(1);
      }
      if (v.empty()) return {};
      uint64_t n = 0;
      for (const char c : v) {
        if (c < '0' || c > '9') return {};
        n = n * 10 + static_cast<uint64_t>(c - '0');
      }
      if (negatif) n = ~n + 1;
      return std::to_string(static_cast<uint32_t>(n));
    }
    case TypeRendu::Octets:
      return LireChaine(ImportLDAP_RS_ChaineOctets);
    case TypeRendu::Date: {
      // Generalized time YYYYMMDDHH..., UTC time YYMMDDHH...
      int32_t annee = 0, mois = 0, jour = 0;
      const bool generalise = ASyntaxe.ends_with(".24");
      size_t p = 0;
      if (generalise) {
        if (!Chiffres(AValeur, 0, 4, annee)) return {};
        p = 4;
      } else {
        if (!Chiffres(AValeur, 0, 2, annee)) return {};
        annee += annee < 50 ? 2000 : 1900;
        p = 2;
      }
      TDateTime date;
      if (!Chiffres(AValeur, p, 2, mois) || !Chiffres(AValeur, p + 2, 2, jour) ||
          !EssayerEncoderDate(annee, mois, jour, date))
        return {};
      return DateEnTexte(date);
    }
    case TypeRendu::Aucun:
      break;
  }
  return {};
}

bool LireClasseLDAP(std::string_view ADescription, TypeClasseLDAP& AClasse) {
  int code = 0;
  const char* erreur = nullptr;
  const std::string texte(ADescription);
  LDAPObjectClass* oc = ldap_str2objectclass(texte.c_str(), &code, &erreur, LDAP_SCHEMA_ALLOW_ALL);
  if (!oc) return false;
  AClasse.Noms = Liste(oc->oc_names);
  if (AClasse.Noms.empty() && oc->oc_oid) AClasse.Noms.emplace_back(oc->oc_oid);
  AClasse.Superieures = Liste(oc->oc_sup_oids);
  AClasse.Obligatoires = Liste(oc->oc_at_oids_must);
  AClasse.Facultatifs = Liste(oc->oc_at_oids_may);
  ldap_objectclass_free(oc);
  return true;
}

bool LireAttributLDAP(std::string_view ADescription, TypeAttributLDAP& AAttribut) {
  int code = 0;
  const char* erreur = nullptr;
  const std::string texte(ADescription);
  LDAPAttributeType* at = ldap_str2attributetype(texte.c_str(), &code, &erreur, LDAP_SCHEMA_ALLOW_ALL);
  if (!at) return false;
  AAttribut.Noms = Liste(at->at_names);
  if (AAttribut.Noms.empty() && at->at_oid) AAttribut.Noms.emplace_back(at->at_oid);
  AAttribut.Superieur = at->at_sup_oid ? at->at_sup_oid : "";
  AAttribut.Syntaxe = at->at_syntax_oid ? at->at_syntax_oid : "";
  ldap_attributetype_free(at);
  return true;
}

std::vector<TypeChampSelection> ColonnesDesClasses(const std::vector<std::string>& AClasses,
                                                   const std::vector<TypeClasseLDAP>& ASchema) {
  std::map<std::string, const TypeClasseLDAP*> parNom;
  for (const TypeClasseLDAP& c : ASchema)
    for (const std::string& nom : c.Noms) parNom.emplace(Minuscules(nom), &c);
  std::vector<TypeChampSelection> colonnes;
  std::set<std::string> pris;
  for (const std::string& classe : AClasses) {
    const auto it = parNom.find(Minuscules(classe));
    if (it == parNom.end()) continue;
    for (const bool obligatoires : {true, false}) {
      // The class, then its superiors, each once (a cycle in a damaged schema ends there).
      std::vector<const TypeClasseLDAP*> chaine{it->second};
      std::set<const TypeClasseLDAP*> vues{it->second};
      for (size_t i = 0; i < chaine.size(); ++i)
        for (const std::string& sup : chaine[i]->Superieures) {
          const auto s = parNom.find(Minuscules(sup));
          if (s != parNom.end() && vues.insert(s->second).second) chaine.push_back(s->second);
        }
      for (const TypeClasseLDAP* c : chaine)
        for (const std::string& attribut : obligatoires ? c->Obligatoires : c->Facultatifs)
          if (pris.insert(Minuscules(attribut)).second) colonnes.push_back({classe, attribut});
    }
  }
  return colonnes;
}

// ---- The source

struct TSourceImportLDAP::TLdap {
  LDAP* Ld = nullptr;
  LDAPMessage* Resultat = nullptr;
  LDAPMessage* Entree = nullptr;
  bool SchemaLu = false;
  std::vector<TypeClasseLDAP> Classes;
  std::map<std::string, TypeAttributLDAP> Attributs;  // by lower-case name
  std::string SousSchema;

  void LibererResultat() {
    if (Resultat) ldap_msgfree(Resultat);
    Resultat = nullptr;
    Entree = nullptr;
  }
  void Fermer() {
    LibererResultat();
    if (Ld) ldap_unbind_ext_s(Ld, nullptr, nullptr);
    Ld = nullptr;
  }
  ~TLdap() { Fermer(); }
};

TSourceImportLDAP::TSourceImportLDAP(std::string ALogin, std::string AFiltre, std::string ARacine,
                                     std::string AURLServeur, std::string APassword)
    : FURLServeur(std::move(AURLServeur)),
      FRacine(std::move(ARacine)),
      FLogin(std::move(ALogin)),
      FPassword(std::move(APassword)),
      FFiltreRequete(std::move(AFiltre)),
      FLdap(std::make_unique<TLdap>()) {
  FOptionsFormat.TypeFormat = TypeFormatImportExport::ieFormatString;
}

TSourceImportLDAP::~TSourceImportLDAP() = default;

void TSourceImportLDAP::Lier() {
  if (FLdap->Ld) return;
  const auto refuser = [&](const std::string& raison) {
    JournaliserEchec(CategorieJournal, "Connexion à " + FURLServeur, raison);
    FLdap->Fermer();
    throw EErreurRechercheLDAP(LireChaine(ImportLDAP_RS_ConnexionImpossible));
  };
  const bool avecMotDePasse = !FConnexionAnonyme;
  // An unauthenticated bind (a name without password) would pass for a success: refused.
  if (avecMotDePasse && (FLogin.empty() || FPassword.empty())) refuser("identifiant ou mot de passe vide");
  bool securise = false;
  const std::string uri = URIDe(FURLServeur, securise);
  const auto ouvrir = [&](bool tls) {
    FLdap->Fermer();
    if (ldap_initialize(&FLdap->Ld, uri.c_str()) != LDAP_SUCCESS || !FLdap->Ld) {
      FLdap->Ld = nullptr;
      refuser("adresse invalide : " + uri);
    }
    int version = LDAP_VERSION3;
    ldap_set_option(FLdap->Ld, LDAP_OPT_PROTOCOL_VERSION, &version);
    ldap_set_option(FLdap->Ld, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
    timeval delai{kDelaiSecondes, 0};
    ldap_set_option(FLdap->Ld, LDAP_OPT_NETWORK_TIMEOUT, &delai);
    ldap_set_option(FLdap->Ld, LDAP_OPT_TIMEOUT, &delai);
    if (!tls) return true;
    int exiger = LDAP_OPT_X_TLS_DEMAND;
    ldap_set_option(FLdap->Ld, LDAP_OPT_X_TLS_REQUIRE_CERT, &exiger);
    const std::string ca = FFichierCA.empty() ? FichierCALDAP() : FFichierCA;
    if (!ca.empty()) ldap_set_option(FLdap->Ld, LDAP_OPT_X_TLS_CACERTFILE, ca.c_str());
    int nouveau = 0;
    ldap_set_option(FLdap->Ld, LDAP_OPT_X_TLS_NEWCTX, &nouveau);
    if (securise) return true;
    const int r = ldap_start_tls_s(FLdap->Ld, nullptr, nullptr);
    if (r == LDAP_SUCCESS) return true;
    if (avecMotDePasse) refuser(std::string("StartTLS refusé : ") + ldap_err2string(r));
    JournaliserDebug("Import LDAP sans TLS", std::string("StartTLS refusé : ") + ldap_err2string(r));
    return false;
  };
  if (!ouvrir(true)) ouvrir(false);
  berval cred{};
  std::string dn;
  if (avecMotDePasse) {
    dn = FLogin;
    cred.bv_val = FPassword.data();
    cred.bv_len = FPassword.size();
  }
  const int r = ldap_sasl_bind_s(FLdap->Ld, avecMotDePasse ? dn.c_str() : nullptr, LDAP_SASL_SIMPLE, &cred, nullptr,
                                 nullptr, nullptr);
  if (r != LDAP_SUCCESS) refuser(std::string("liaison refusée : ") + ldap_err2string(r));
}

void TSourceImportLDAP::ListerObjectClasses(TypeListeString& AListe) {
  Lier();
  char attribut[] = "objectClass";
  char* attributs[] = {attribut, nullptr};
  LDAPMessage* resultat = nullptr;
  const int r = ldap_search_ext_s(FLdap->Ld, FRacine.c_str(), LDAP_SCOPE_SUBTREE, "(objectclass=*)", attributs, 0,
                                  nullptr, nullptr, nullptr, kMaxEntreesLDAP, &resultat);
  if (r != LDAP_SUCCESS && r != LDAP_SIZELIMIT_EXCEEDED) {
    if (resultat) ldap_msgfree(resultat);
    JournaliserEchec(CategorieJournal, "Recherche des classes", ldap_err2string(r));
    throw EErreurRechercheLDAP(LireChaine(ImportLDAP_RS_RechercheInterrompue));
  }
  std::set<std::string> vues;
  for (const std::string& s : AListe) vues.insert(s);
  for (LDAPMessage* e = ldap_first_entry(FLdap->Ld, resultat); e; e = ldap_next_entry(FLdap->Ld, e)) {
    berval** valeurs = ldap_get_values_len(FLdap->Ld, e, "objectClass");
    for (berval** v = valeurs; v && *v; ++v) {
      std::string classe((*v)->bv_val, (*v)->bv_len);
      if (vues.insert(classe).second) AListe.Append(std::move(classe));
    }
    ldap_value_free_len(valeurs);
  }
  ldap_msgfree(resultat);
}

void TSourceImportLDAP::LireSchema() {
  if (FLdap->SchemaLu) return;
  Lier();
  // The subschema entry named by the root (or by the server's root entry).
  const auto lire = [&](const std::string& base, const char* filtre, char** attributs) -> LDAPMessage* {
    LDAPMessage* m = nullptr;
    const int r = ldap_search_ext_s(FLdap->Ld, base.c_str(), LDAP_SCOPE_BASE, filtre, attributs, 0, nullptr, nullptr,
                                    nullptr, 1, &m);
    if (r != LDAP_SUCCESS) {
      if (m) ldap_msgfree(m);
      return nullptr;
    }
    return m;
  };
  char sse[] = "subschemaSubentry";
  char* attrsSse[] = {sse, nullptr};
  std::string sousSchema;
  for (const std::string& base : {FRacine, std::string()}) {
    LDAPMessage* m = lire(base, "(objectclass=*)", attrsSse);
    if (!m) continue;
    if (LDAPMessage* e = ldap_first_entry(FLdap->Ld, m)) {
      berval** v = ldap_get_values_len(FLdap->Ld, e, "subschemaSubentry");
      if (v && v[0]) sousSchema.assign(v[0]->bv_val, v[0]->bv_len);
      ldap_value_free_len(v);
    }
    ldap_msgfree(m);
    if (!sousSchema.empty()) break;
  }
  if (sousSchema.empty()) sousSchema = "cn=Subschema";
  char oc[] = "objectClasses";
  char at[] = "attributeTypes";
  char* attrs[] = {oc, at, nullptr};
  LDAPMessage* m = lire(sousSchema, "(objectclass=subschema)", attrs);
  LDAPMessage* e = m ? ldap_first_entry(FLdap->Ld, m) : nullptr;
  if (!e) {
    if (m) ldap_msgfree(m);
    JournaliserEchec(CategorieJournal, "Lecture du schéma", sousSchema);
    throw EErreurRechercheLDAP(LireChaine(ImportLDAP_RS_SchemaIllisible));
  }
  berval** classes = ldap_get_values_len(FLdap->Ld, e, "objectClasses");
  for (berval** v = classes; v && *v; ++v) {
    TypeClasseLDAP c;
    if (LireClasseLDAP(std::string_view((*v)->bv_val, (*v)->bv_len), c)) FLdap->Classes.push_back(std::move(c));
  }
  ldap_value_free_len(classes);
  berval** attributs = ldap_get_values_len(FLdap->Ld, e, "attributeTypes");
  for (berval** v = attributs; v && *v; ++v) {
    TypeAttributLDAP a;
    if (!LireAttributLDAP(std::string_view((*v)->bv_val, (*v)->bv_len), a)) continue;
    for (const std::string& nom : a.Noms) FLdap->Attributs.emplace(Minuscules(nom), a);
  }
  ldap_value_free_len(attributs);
  ldap_msgfree(m);
  FLdap->SchemaLu = true;
}

std::string TSourceImportLDAP::SyntaxeDe(const std::string& AAttribut) {
  // Options (";binary", ";lang-fr") do not change the type; the syntax may come from the superior type.
  std::string nom = Minuscules(AAttribut.substr(0, AAttribut.find(';')));
  for (int32_t niveau = 0; niveau < 16; ++niveau) {
    const auto it = FLdap->Attributs.find(nom);
    if (it == FLdap->Attributs.end()) return {};
    if (!it->second.Syntaxe.empty()) return it->second.Syntaxe;
    if (it->second.Superieur.empty()) return {};
    nom = Minuscules(it->second.Superieur);
  }
  return {};
}

void TSourceImportLDAP::InitialiserListeChamps(const std::vector<std::string>& AClasses) {
  ViderSelection();
  LireSchema();
  for (TypeChampSelection& c : ColonnesDesClasses(AClasses, FLdap->Classes)) {
    FChampSource.push_back(c.Champs);
    AjouterChampOffert(std::move(c.Table), std::move(c.Champs));
  }
}

void TSourceImportLDAP::InitialiserSource() {
  Lier();
  LireSchema();
  FLdap->LibererResultat();
  FAvertissements.clear();
  const int limite = FNombreLignes > 0 ? std::min(FNombreLignes, kMaxEntreesLDAP) : kMaxEntreesLDAP;
  const int r = ldap_search_ext_s(FLdap->Ld, FRacine.c_str(), LDAP_SCOPE_SUBTREE, FFiltreRequete.c_str(), nullptr, 0,
                                  nullptr, nullptr, nullptr, limite, &FLdap->Resultat);
  if (r != LDAP_SUCCESS && r != LDAP_SIZELIMIT_EXCEEDED) {
    FLdap->LibererResultat();
    JournaliserEchec(CategorieJournal, "Recherche " + FFiltreRequete, ldap_err2string(r));
    throw EErreurRechercheLDAP(LireChaine(ImportLDAP_RS_RechercheInterrompue));
  }
  const int nombre = ldap_count_entries(FLdap->Ld, FLdap->Resultat);
  if (r == LDAP_SIZELIMIT_EXCEEDED && FNombreLignes <= 0)
    FAvertissements.push_back(Format(ImportLDAP_RS_TropDEntrees, {nombre}));
  FDonneesEnCours = false;
  FNoLigne = -1;
  if (FProgression) {
    FProgression->SetValeurMax(static_cast<uint32_t>(FNombreLignes > 0 ? FNombreLignes : std::max(nombre, 0)));
    FProgression->SetValeur(0);
  }
}

bool TSourceImportLDAP::ProchainTupleImport() {
  if (!FLdap->Resultat) return false;
  if (!FDonneesEnCours) {
    FDonneesEnCours = true;
    FLdap->Entree = ldap_first_entry(FLdap->Ld, FLdap->Resultat);
    FNoLigne = 0;
  } else if (FLdap->Entree) {
    FLdap->Entree = ldap_next_entry(FLdap->Ld, FLdap->Entree);
    ++FNoLigne;
  }
  return FLdap->Entree != nullptr;
}

std::string TSourceImportLDAP::ValeurCourante(const std::string& AAttribut) {
  if (!FLdap->Entree) return {};
  berval** valeurs = ldap_get_values_len(FLdap->Ld, FLdap->Entree, AAttribut.c_str());
  if (!valeurs) return {};
  std::string texte;
  if (valeurs[0]) {
    if (valeurs[0]->bv_len > kMaxOctetsValeurLDAP)
      FAvertissements.push_back(Format(ImportLDAP_RS_ValeurTropLongue,
                                       {FNoLigne + 1, AAttribut, static_cast<int32_t>(kMaxOctetsValeurLDAP)}));
    else
      texte = TexteValeurLDAP(SyntaxeDe(AAttribut), std::string_view(valeurs[0]->bv_val, valeurs[0]->bv_len));
  }
  ldap_value_free_len(valeurs);
  return texte;
}

void TSourceImportLDAP::ImporterTuple(TCorrespondanceImport& ACorresp) {
  const TypeFormatImportExport format = GetOptionsFormat().TypeFormat;
  for (int32_t i = 0; i < ACorresp.NbChampsSources(); ++i) {
    const std::string nom = ACorresp.GetChampSource(i);
    ACorresp.NotifierDonneeImport(nom, format, ValeurCourante(nom));
  }
  if (FProgression) FProgression->SetValeur(static_cast<uint32_t>(std::max(FNoLigne, 0)));
}

std::vector<std::string> TSourceImportLDAP::GetEntreeCourante() const {
  if (!FLdap->Entree) return {};
  auto* moi = const_cast<TSourceImportLDAP*>(this);
  std::vector<std::string> r;
  r.reserve(FChampSource.size());
  for (const std::string& nom : FChampSource) r.push_back(moi->ValeurCourante(nom));
  return r;
}

}  // namespace korvo
