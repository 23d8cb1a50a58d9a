#include "AppelGeneriqueClientEssai.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "bases/NetXi.h"
#include "bases/ResultatOperationTableau.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/services/SerialisateurArticle.h"
#include "serialisation/AppelServiceInvocable.h"
#include "serialisation/Resultat.h"
#include "serialisation/SerialisateursParametres.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/Referencement.h"
#include "tables/XiClientServeur_.h"

namespace korvo {

namespace {

bool EstNom(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

std::string_view Rogner(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}

// The items of a list between its brackets, split at the commas outside brackets and quotes; false when a bracket or
// a quote is not closed, or an item is empty.
bool DecouperListe(std::string_view interieur, std::vector<std::string>& elements, std::string& erreur) {
  elements.clear();
  if (Rogner(interieur).empty()) return true;
  std::string pile;
  bool guillemets = false;
  size_t debut = 0;
  for (size_t i = 0; i <= interieur.size(); ++i) {
    const char c = i < interieur.size() ? interieur[i] : ',';
    if (guillemets) {
      if (c == '\\' && i + 1 < interieur.size())
        ++i;
      else if (c == '"')
        guillemets = false;
      continue;
    }
    if (c == '"') {
      guillemets = true;
    } else if (c == '[' || c == '{' || c == '(') {
      pile += c == '[' ? ']' : c == '{' ? '}' : ')';
    } else if (c == ']' || c == '}' || c == ')') {
      if (pile.empty() || pile.back() != c) {
        erreur = std::string("'") + c + "' inattendu";
        return false;
      }
      pile.pop_back();
    } else if (c == ',' && pile.empty()) {
      const std::string_view element = Rogner(interieur.substr(debut, i - debut));
      if (element.empty()) {
        erreur = "argument vide";
        return false;
      }
      elements.emplace_back(element);
      debut = i + 1;
    }
  }
  if (guillemets) {
    erreur = "texte non fermé";
    return false;
  }
  if (!pile.empty()) {
    erreur = std::string("'") + pile.back() + "' manquant";
    return false;
  }
  return true;
}

[[noreturn]] void Refuser(std::string_view texte, std::string_view attendu) {
  throw Exception("\"" + std::string(texte) + "\" n'est pas " + std::string(attendu));
}

// The inside of a text written with brackets `ouvrant` and `fermant`, or nothing.
bool Interieur(std::string_view texte, char ouvrant, char fermant, std::string_view& interieur) {
  if (texte.size() < 2 || texte.front() != ouvrant || texte.back() != fermant) return false;
  interieur = texte.substr(1, texte.size() - 2);
  return true;
}

std::vector<std::string> Elements(std::string_view texte, char ouvrant, char fermant, std::string_view attendu) {
  std::string_view interieur;
  std::vector<std::string> elements;
  std::string erreur;
  if (!Interieur(texte, ouvrant, fermant, interieur) || !DecouperListe(interieur, elements, erreur))
    Refuser(texte, attendu);
  return elements;
}

int64_t LireEntier(std::string_view texte, int64_t min, int64_t max, std::string_view attendu) {
  const std::string t(texte);
  char* fin = nullptr;
  errno = 0;
  const long long v = std::strtoll(t.c_str(), &fin, 10);
  if (t.empty() || *fin != 0 || errno == ERANGE || v < min || v > max) Refuser(texte, attendu);
  return v;
}

uint64_t LireNonSigne(std::string_view texte, uint64_t max, std::string_view attendu) {
  const std::string t(texte);
  char* fin = nullptr;
  errno = 0;
  const unsigned long long v = std::strtoull(t.c_str(), &fin, 10);
  if (t.empty() || t[0] == '-' || *fin != 0 || errno == ERANGE || v > max) Refuser(texte, attendu);
  return v;
}

std::string LireTexte(std::string_view texte) {
  std::string_view interieur;
  if (!Interieur(texte, '"', '"', interieur)) Refuser(texte, "un texte entre guillemets");
  std::string valeur;
  for (size_t i = 0; i < interieur.size(); ++i) {
    if (interieur[i] == '"') Refuser(texte, "un texte entre guillemets");
    if (interieur[i] == '\\') {
      if (++i == interieur.size() || (interieur[i] != '"' && interieur[i] != '\\'))
        Refuser(texte, "un texte entre guillemets (échappements \\\" et \\\\)");
    }
    valeur += interieur[i];
  }
  return valeur;
}

std::string TexteGuillemets(std::string_view valeur) {
  std::string t = "\"";
  for (char c : valeur) {
    if (c == '"' || c == '\\') t += '\\';
    t += c;
  }
  return t + "\"";
}

// The ordinal of an enumeration value given by name (or, for sets of integers, as a number).
int64_t LireOrdinal(const TInfoType& type, std::string_view texte) {
  if (type.Genre == TTypeKind::tkEnumeration && !type.NomsEnum.empty()) {
    for (size_t i = 0; i < type.NomsEnum.size(); ++i)
      if (type.NomsEnum[i] == texte) return static_cast<int64_t>(i);
    Refuser(texte, "une valeur de " + type.Nom);
  }
  return LireEntier(texte, 0, 255, "un ordinal de " + type.Nom);
}

// A whole article being read (a record parameter that crosses as its table's stored record): its table and where the
// record starts, so that a reference field may be given as #<identifier>.
struct TArticleLu {
  TXiClientServeur_* Table = nullptr;
  const char* Debut = nullptr;
};

void LireValeur(const TInfoType* type, ISerialisateurParametre* serialisateur, std::string_view texte, void* valeur,
                const TArticleLu* article = nullptr);

// A reference field of the article read as #<identifier>: the number of that article in the copy.
uint32_t LireReference(const TArticleLu& article, std::string_view texte, const void* valeur) {
  const int32_t offset = static_cast<int32_t>(static_cast<const char*>(valeur) - article.Debut);
  for (TReferencement* r : article.Table->Referencements()) {
    if (!r->Champ() || r->Champ()->FOffset != offset) continue;
    const std::vector<TXiClientServeur_*> cibles = r->TablesDest();
    if (cibles.size() != 1 || !cibles[0])
      throw Exception("\"" + std::string(texte) + "\" : la table de l'article dépend d'un autre champ");
    const uint32_t ident = static_cast<uint32_t>(LireNonSigne(texte.substr(1), UINT32_MAX, "un identifiant d'article"));
    const uint32_t numero = cibles[0]->NumeroDIdent(ident);
    if (numero == 0)
      throw Exception("\"" + std::string(texte) + "\" : aucun article de cet identifiant dans la copie (" +
                      NomStockageTable(cibles[0]) + ")");
    return numero;
  }
  throw Exception("\"" + std::string(texte) + "\" : ce champ n'est pas une référence d'article");
}

// "{a,b-c,...}": the ordinals of a set, or the weeks of a week set.
std::vector<int64_t> LireEnsemble(const TInfoType& element, std::string_view texte, int64_t min, int64_t max,
                                  std::string_view attendu) {
  std::vector<int64_t> ordinaux;
  for (const std::string& e : Elements(texte, '{', '}', attendu)) {
    const size_t tiret = e.find('-', 1);
    const int64_t debut = LireOrdinal(element, Rogner(std::string_view(e).substr(0, tiret)));
    const int64_t fin =
        tiret == std::string::npos ? debut : LireOrdinal(element, Rogner(std::string_view(e).substr(tiret + 1)));
    if (debut < min || fin > max || fin < debut) Refuser(e, attendu);
    for (int64_t o = debut; o <= fin; ++o) ordinaux.push_back(o);
  }
  return ordinaux;
}

void LireNombre(const TInfoType& type, std::string_view texte, void* valeur) {
  const std::string attendu = "un nombre (" + type.Nom + ")";
  if (type.Genre == TTypeKind::tkFloat) {
    const std::string t(texte);
    char* fin = nullptr;
    const long double v = std::strtold(t.c_str(), &fin);
    if (t.empty() || *fin != 0 || !std::isfinite(v)) Refuser(texte, attendu);
    if (type.Taille == 4) {
      const auto f = static_cast<float>(v);
      std::memcpy(valeur, &f, 4);
    } else if (type.Taille == 8) {
      const auto d = static_cast<double>(v);
      std::memcpy(valeur, &d, 8);
    } else {
      *static_cast<long double*>(valeur) = v;
    }
    return;
  }
  const int bits = 8 * type.Taille;
  uint64_t brut = 0;
  if (type.Signe) {
    const int64_t max = bits >= 64 ? std::numeric_limits<int64_t>::max() : (int64_t{1} << (bits - 1)) - 1;
    brut = static_cast<uint64_t>(LireEntier(texte, -max - 1, max, attendu));
  } else {
    brut = LireNonSigne(texte, bits >= 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t{1} << bits) - 1, attendu);
  }
  // Little-endian storage of the integer's own size.
  std::memcpy(valeur, &brut, static_cast<size_t>(type.Taille));
}

void LireValeur(const TInfoType* type, ISerialisateurParametre* serialisateur, std::string_view texte, void* valeur,
                const TArticleLu* article) {
  if (!type) throw Exception("type non décrit : \"" + std::string(texte) + "\" ne peut être lu");
  if (article && !texte.empty() && texte[0] == '#' && type->Genre == TTypeKind::tkInteger && type->Taille == 4 &&
      !type->Signe) {
    *static_cast<uint32_t*>(valeur) = LireReference(*article, texte, valeur);
    return;
  }
  // An article number: the copy's number, or #<identifier>.
  if (auto* article = dynamic_cast<TSerialisateurNumeroArticle*>(serialisateur);
      article && !texte.empty() && texte[0] == '#') {
    const uint32_t ident = static_cast<uint32_t>(LireNonSigne(texte.substr(1), UINT32_MAX, "un identifiant d'article"));
    if (dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(article) || !article->GetTable())
      throw Exception("\"" + std::string(texte) + "\" : la table de l'article dépend d'un autre argument");
    const uint32_t numero = article->GetTable()->NumeroDIdent(ident);
    if (numero == 0)
      throw Exception("\"" + std::string(texte) + "\" : aucun article de cet identifiant dans la copie (" +
                      article->NomTable() + ")");
    *static_cast<uint32_t*>(valeur) = numero;
    return;
  }
  if (type == InfoType<bool>()) {
    *static_cast<bool*>(valeur) = LireEntier(texte, 0, 1, "un booléen (0 ou 1)") != 0;
    return;
  }
  // Logins and passwords are written as their clear text, enciphered here as the client does.
  if (type == InfoType<TypeLoginChiffre>()) {
    static_cast<TypeLoginChiffre*>(valeur)->Affecter(LireTexte(texte));
    return;
  }
  if (type == InfoType<TypeMotDePasseChiffre>()) {
    static_cast<TypeMotDePasseChiffre*>(valeur)->Affecter(LireTexte(texte));
    return;
  }
  if (type == InfoType<TypeDomaine>()) {
    TypeDomaine domaine;
    for (int64_t s : LireEnsemble(*InfoType<int32_t>(), texte, 1, NombreSemainesAnnee, "un ensemble de semaines"))
      domaine.AjouterSemaine(static_cast<int32_t>(s));
    *static_cast<TypeDomaine*>(valeur) = domaine;
    return;
  }
  switch (type->Genre) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkFloat:
      LireNombre(*type, texte, valeur);
      return;
    case TTypeKind::tkEnumeration: {
      const auto o = static_cast<uint64_t>(LireOrdinal(*type, texte));
      std::memcpy(valeur, &o, static_cast<size_t>(type->Taille));
      return;
    }
    case TTypeKind::tkUString:
      *static_cast<std::string*>(valeur) = LireTexte(texte);
      return;
    case TTypeKind::tkWString:
      *static_cast<std::u16string*>(valeur) = VersUtf16(LireTexte(texte));
      return;
    case TTypeKind::tkSet: {
      auto* octets = static_cast<uint8_t*>(valeur);
      std::memset(octets, 0, static_cast<size_t>(type->Taille));
      const int64_t bas = type->OrdinalMin / 8 * 8;
      for (int64_t o : LireEnsemble(*type->TypeElement(), texte, type->OrdinalMin, type->OrdinalMax,
                                    "un ensemble de " + type->TypeElement()->Nom))
        octets[(o - bas) / 8] = static_cast<uint8_t>(octets[(o - bas) / 8] | (1u << ((o - bas) % 8)));
      return;
    }
    case TTypeKind::tkDynArray:
    case TTypeKind::tkArray: {
      const std::vector<std::string> elements = Elements(texte, '[', ']', "un tableau [a,b,...]");
      auto* tableau = dynamic_cast<TSerialisateurParametreTableau*>(serialisateur);
      ISerialisateurParametre* serialisateurElements =
          tableau && tableau->Elements() ? tableau->Elements()->FSerialisateur.get() : nullptr;
      const TInfoType* typeElement = type->TypeElement();
      if (type->Genre == TTypeKind::tkDynArray) {
        type->RedimensionnerVecteur(valeur, elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
          LireValeur(typeElement, serialisateurElements, elements[i], type->ElementVecteur(valeur, i));
      } else {
        if (elements.size() != static_cast<size_t>(type->NombreElements))
          throw Exception("\"" + std::string(texte) + "\" : " + std::to_string(type->NombreElements) +
                          " élément(s) attendu(s)");
        for (size_t i = 0; i < elements.size(); ++i)
          LireValeur(typeElement, serialisateurElements, elements[i],
                     static_cast<char*>(valeur) + i * static_cast<size_t>(typeElement->Taille), article);
      }
      return;
    }
    case TTypeKind::tkRecord: {
      if (!type->ChampsDecrits) break;
      const std::vector<std::string> champs = Elements(texte, '(', ')', "un enregistrement (a,b,...)");
      if (champs.size() != type->Champs.size())
        throw Exception("\"" + std::string(texte) + "\" : " + std::to_string(type->Champs.size()) +
                        " champ(s) attendu(s) pour " + type->Nom);
      auto* record = dynamic_cast<TSerialisateurParametreRecord*>(serialisateur);
      // A whole article of a table of the copy: its reference fields, nested ones too, take #<identifier>.
      TArticleLu lu;
      if (auto* stocke = dynamic_cast<TSerialisateurArticle*>(serialisateur); stocke && stocke->NetXiDeclaree()) {
        lu = {stocke->NetXiDeclaree()->GetXi(), static_cast<const char*>(valeur)};
        article = &lu;
      }
      for (size_t i = 0; i < champs.size(); ++i) {
        const TInfoChampType& champ = type->Champs[i];
        ISerialisateurParametre* s = record && record->Champs.Nombre() == static_cast<int32_t>(champs.size())
                                         ? record->Champs[static_cast<int32_t>(i)]->FSerialisateur.get()
                                         : nullptr;
        LireValeur(champ.Type(), s, champs[i], static_cast<char*>(valeur) + champ.Offset, article);
      }
      return;
    }
    case TTypeKind::tkInterface:
    case TTypeKind::tkClass:
      if (texte != "nil") Refuser(texte, "nil");
      return;
    default:
      break;
  }
  throw Exception("\"" + std::string(texte) + "\" : type " + type->Nom + " non pris en charge");
}

std::string TexteValeur(const TInfoType* type, ISerialisateurParametre* serialisateur, const void* valeur);

std::string TexteListe(const std::vector<std::string>& elements, char ouvrant, char fermant) {
  std::string t(1, ouvrant);
  for (size_t i = 0; i < elements.size(); ++i) t += (i ? "," : "") + elements[i];
  return t + fermant;
}

// "{1,5-8}": runs of ordinals as first-last.
std::string TexteEnsemble(const std::vector<int64_t>& ordinaux, const TInfoType* element) {
  std::vector<std::string> parties;
  const auto nom = [element](int64_t o) {
    return element && element->Genre == TTypeKind::tkEnumeration && static_cast<size_t>(o) < element->NomsEnum.size()
               ? std::string(element->NomsEnum[static_cast<size_t>(o)])
               : std::to_string(o);
  };
  for (size_t i = 0; i < ordinaux.size();) {
    size_t j = i;
    while (j + 1 < ordinaux.size() && ordinaux[j + 1] == ordinaux[j] + 1) ++j;
    parties.push_back(j == i ? nom(ordinaux[i]) : nom(ordinaux[i]) + "-" + nom(ordinaux[j]));
    i = j + 1;
  }
  return TexteListe(parties, '{', '}');
}

std::string TexteValeur(const TInfoType* type, ISerialisateurParametre* serialisateur, const void* valeur) {
  if (!type) return "?";
  if (auto* article = dynamic_cast<TSerialisateurNumeroArticle*>(serialisateur); article && article->GetTable()) {
    const uint32_t numero = *static_cast<const uint32_t*>(valeur);
    const uint32_t ident = numero ? article->GetTable()->IdentDeNumero(numero) : 0;
    return ident ? "#" + std::to_string(ident) : std::to_string(numero);
  }
  if (type == InfoType<bool>()) return *static_cast<const bool*>(valeur) ? "1" : "0";
  if (type == InfoType<TypeDomaine>()) {
    std::vector<int64_t> semaines;
    for (int32_t s : static_cast<const TypeDomaine*>(valeur)->ToDynArray()) semaines.push_back(s);
    return TexteEnsemble(semaines, nullptr);
  }
  switch (type->Genre) {
    case TTypeKind::tkFloat: {
      long double v = 0;
      if (type->Taille == 4)
        v = *static_cast<const float*>(valeur);
      else if (type->Taille == 8)
        v = *static_cast<const double*>(valeur);
      else
        v = *static_cast<const long double*>(valeur);
      char t[64];
      std::snprintf(t, sizeof t, "%.17Lg", v);
      return t;
    }
    case TTypeKind::tkUString:
      return TexteGuillemets(*static_cast<const std::string*>(valeur));
    case TTypeKind::tkWString:
      return TexteGuillemets(VersUtf8(*static_cast<const std::u16string*>(valeur)));
    case TTypeKind::tkSet: {
      const auto* octets = static_cast<const uint8_t*>(valeur);
      const int64_t bas = type->OrdinalMin / 8 * 8;
      std::vector<int64_t> ordinaux;
      for (int64_t o = type->OrdinalMin; o <= type->OrdinalMax; ++o)
        if (octets[(o - bas) / 8] & (1u << ((o - bas) % 8))) ordinaux.push_back(o);
      return TexteEnsemble(ordinaux, type->TypeElement());
    }
    case TTypeKind::tkDynArray:
    case TTypeKind::tkArray: {
      auto* tableau = dynamic_cast<TSerialisateurParametreTableau*>(serialisateur);
      ISerialisateurParametre* serialisateurElements =
          tableau && tableau->Elements() ? tableau->Elements()->FSerialisateur.get() : nullptr;
      const TInfoType* typeElement = type->TypeElement();
      std::vector<std::string> elements;
      if (type->Genre == TTypeKind::tkDynArray) {
        for (size_t i = 0; i < type->NombreVecteur(valeur); ++i)
          elements.push_back(
              TexteValeur(typeElement, serialisateurElements, type->ElementVecteur(const_cast<void*>(valeur), i)));
      } else {
        for (int32_t i = 0; i < type->NombreElements; ++i)
          elements.push_back(TexteValeur(typeElement, serialisateurElements,
                                         static_cast<const char*>(valeur) + i * typeElement->Taille));
      }
      return TexteListe(elements, '[', ']');
    }
    case TTypeKind::tkRecord: {
      if (!type->ChampsDecrits) break;
      std::vector<std::string> champs;
      for (const TInfoChampType& champ : type->Champs)
        champs.push_back(TexteValeur(champ.Type(), nullptr, static_cast<const char*>(valeur) + champ.Offset));
      return TexteListe(champs, '(', ')');
    }
    case TTypeKind::tkInterface: {
      IInterface* objet = type->VersInconnu(valeur);
      if (!objet) return "nil";
      if (TRef<IResultat> resultat = Supports<IResultat>(objet)) return TexteResultat(resultat.get()).substr(1);
      return "(" + type->Nom + ")";
    }
    default:
      break;
  }
  return type->EnTexte ? type->EnTexte(valeur) : "?";
}

std::string NomClasse(IResultat* resultat) {
  const auto* objet = dynamic_cast<const TObjet*>(resultat);
  return objet ? std::string(objet->NomClasse()) : std::string();
}

}  // namespace

bool EstAppelGenerique(std::string_view texte) {
  const size_t parenthese = texte.find('(');
  if (parenthese == std::string_view::npos) return false;
  const std::string_view nom = texte.substr(0, parenthese);
  const size_t point = nom.find('.');
  return point != std::string_view::npos && EstNom(nom.substr(0, point)) && EstNom(nom.substr(point + 1));
}

bool DecouperAppelGenerique(std::string_view texte, TAppelGenerique& appel, std::string& erreur) {
  if (!EstAppelGenerique(texte)) {
    erreur = "appel attendu sous la forme <Interface>.<Méthode>(<arguments>)";
    return false;
  }
  const size_t parenthese = texte.find('(');
  const size_t point = texte.find('.');
  appel.Interface = std::string(texte.substr(0, point));
  appel.Methode = std::string(texte.substr(point + 1, parenthese - point - 1));
  std::string_view interieur;
  if (!Interieur(texte.substr(parenthese), '(', ')', interieur)) {
    erreur = "')' final manquant";
    return false;
  }
  return DecouperListe(interieur, appel.Arguments, erreur);
}

int32_t IndiceMethode(IInfoServiceInvocable& service, std::string_view methode) {
  for (int32_t i = 3; i < service.GetNombreMethodes(); ++i)
    if (service.GetInfoMethodeDIndice(i)->FNom == methode) return i;
  return -1;
}

void LireArgumentsAppel(const TInfoMethodeServiceInvocable& methode, const std::vector<std::string>& arguments,
                        TAppelServiceInvocable& appel) {
  std::vector<int32_t> entrees;
  for (int32_t i = 0; i < methode.GetNombreParametres(); ++i)
    if (methode.GetIEmeInfoParametre(i)->FModes.Contient(mpEntrant)) entrees.push_back(i);
  if (entrees.size() != arguments.size()) {
    std::string noms;
    for (int32_t i : entrees) noms += (noms.empty() ? "" : ", ") + methode.GetIEmeInfoParametre(i)->FNom;
    throw Exception(methode.FNom + " : " + std::to_string(entrees.size()) + " argument(s) attendu(s) (" + noms + "), " +
                    std::to_string(arguments.size()) + " donné(s)");
  }
  for (size_t k = 0; k < entrees.size(); ++k) {
    const TInfoParametreServiceInvocable& p = *methode.GetIEmeInfoParametre(entrees[k]);
    try {
      // A number whose table is that of a genre read before: #<identifier> in the table of the genre given.
      if (auto* parGenre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(p.FSerialisateur.get());
          parGenre && arguments[k].starts_with('#')) {
        const int32_t indice = parGenre->IndiceGenre();
        uint32_t genre = 0;
        if (indice < 0 || indice >= entrees[k] || parGenre->TailleGenre() < 1 || parGenre->TailleGenre() > 4)
          throw Exception("\"" + arguments[k] + "\" : la table de l'article dépend d'un autre argument");
        std::memcpy(&genre, appel.Pile()[indice], static_cast<size_t>(parGenre->TailleGenre()));
        TXiClientServeur_* table = parGenre->TableDuGenre(genre);
        if (!table) throw Exception("\"" + arguments[k] + "\" : aucune table pour le genre " + std::to_string(genre));
        const uint32_t ident =
            static_cast<uint32_t>(LireNonSigne(arguments[k].substr(1), UINT32_MAX, "un identifiant d'article"));
        const uint32_t numero = table->NumeroDIdent(ident);
        if (numero == 0)
          throw Exception("\"" + arguments[k] + "\" : aucun article de cet identifiant dans la copie (" +
                          NomStockageTable(table) + ")");
        *static_cast<uint32_t*>(appel.Pile()[entrees[k]]) = numero;
        continue;
      }
      LireValeur(p.FType, p.FSerialisateur.get(), arguments[k], appel.Pile()[entrees[k]]);
    } catch (const Exception& e) {
      throw Exception(p.FNom + " : " + e.Message());
    }
  }
}

std::string TexteSortiesAppel(const TInfoMethodeServiceInvocable& methode, const TAppelServiceInvocable& appel) {
  std::string texte;
  for (int32_t i = 0; i < methode.GetNombreParametres(); ++i) {
    const TInfoParametreServiceInvocable& p = *methode.GetIEmeInfoParametre(i);
    if (!p.FModes.Contient(mpSortant)) continue;
    // The result bare, first; then each output by name.
    texte += " " + (p.FNom == "Result" ? std::string() : p.FNom + "=") +
             TexteValeur(p.FType, p.FSerialisateur.get(), appel.Pile()[i]);
  }
  return texte;
}

std::string TexteResultat(IResultat* resultat) {
  if (!resultat) return " nil";
  std::string texte = " classe=" + NomClasse(resultat) + " texte=\"" + resultat->GetTexte() + "\"";
  auto* tableau = dynamic_cast<TResultatOperationTableau*>(resultat);
  if (!tableau) return texte;
  const auto liste = [tableau](const std::vector<uint32_t>& numeros) {
    std::string l;
    for (uint32_t n : numeros)
      l += (l.empty() ? "" : ",") + std::to_string(n) + "/" +
           std::to_string(tableau->GetTable() ? tableau->GetTable()->IdentDeNumero(n) : 0);
    return l;
  };
  texte += " table=" + NomStockageTable(tableau->GetTable()) + " succes=" + std::to_string(tableau->NombreSucces()) +
           " echecs=" + liste(tableau->GetEchecs()) + " annulations=" + liste(tableau->GetAnnulations()) +
           " resultats=";
  const std::vector<TRef<IResultat>> enfants = tableau->GetResultats();
  for (size_t i = 0; i < enfants.size(); ++i)
    texte += (i ? "," : "") + NomClasse(enfants[i].get()) + "/\"" + enfants[i]->GetTexte() + "\"";
  return texte;
}

}  // namespace korvo
