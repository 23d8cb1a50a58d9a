#include "planning/entites/ImplServiceZK_LettreEnvoyee.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

namespace {
constexpr size_t kLongueurMaxNomLettre = 200;
}

bool TServiceLettreEnvoyee::EstNomSimple(const std::string& ANom) {
  if (ANom.empty() || ANom.size() > kLongueurMaxNomLettre || ANom == "." || ANom.find("..") != std::string::npos ||
      ANom.find_first_of("/\\") != std::string::npos)
    return false;
  for (unsigned char c : ANom)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

void TServiceLettreEnvoyee::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLettreEnvoyee>();
  DeclarerNumerosCP(info.get());
  // The person by number and genre, over the base's tables of the kinds of people.
  const std::vector<TXiClientServeur_*> personnes = b.AssocParGenre().Tables(InfoType<TypeGenreIndividu>());
  DeclarerParametreNumeroEtGenreArticle(info.get(), "Creer", "ANumeroDestinataire", personnes, "AGenreDestinataire");
  DeclarerParametreNumeroEtGenreArticle(info.get(), "Creer", "ANumeroCible", personnes, "AGenreCible");
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroLettreType", b.XiLettreType);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroEntete", b.XiEntete);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", XiLettreEnvoyee());
  DeclarerParametreNumeroEtGenreArticle(info.get(), "GererSuppressionCibleOuDestinataire", "ANumeroCibleOuDestinataire",
                                        personnes, "AGenreCibleOuDestinataire");
  RecenserProxyEntite<IServiceLettreEnvoyee>(this);
  RecenserServeur();
}

TRef<IResultat> TServiceLettreEnvoyee::Creer(const std::string& ANomFichier, const std::vector<uint8_t>& AStreamFichier,
                                             TypeGenreIndividu AGenreDestinataire, const std::string& ANomDestinataire,
                                             uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible,
                                             const std::string& ANomCible, const std::string& ANomClasseCible,
                                             uint32_t ANumeroCible, TypeCategorieMessage ACategorie,
                                             TDateTime ADateEnvoi, const std::string& ALibelleLettreType,
                                             uint32_t ANumeroLettreType, uint32_t ANumeroEntete,
                                             TypeMediaLettreEnvoyee AMedia, uint32_t& ANumeroCree) {
  VerifierAppelant();
  const int32_t genreDestinataire = GenreIndividuVersEntier(AGenreDestinataire);
  const int32_t genreCible = GenreIndividuVersEntier(AGenreCible);
  const int32_t categorie = CategorieMessageVersEntier(ACategorie);
  // Nothing is made for a missing name, nor, from the network, for a name that is not a plain one.
  if (ANomFichier.empty() || (AppelDistant() && !EstNomSimple(ANomFichier))) DeclencherContexteIncorrect();
  TXiLettreEnvoyeeCP& xi = *XiLettreEnvoyee();
  EnTransaction([&] {
    TBytesStream document(AStreamFichier);
    uint32_t fichier = 0;
    Fichiers()->CreerFichier(TXiLettreEnvoyeeCP::NomFichierExterne(ANomFichier), GFE_LettreEnvoyee, document, fichier);
    TypeLettreEnvoyeeCP lettre;
    xi.InitialiserArticle(lettre);
    lettre._GenreDestinataire = genreDestinataire;
    lettre.NomDestinataire = ANomDestinataire;
    lettre.NumeroDestinataire = ANumeroDestinataire;
    lettre._GenreCible = genreCible;
    lettre.NomCible = ANomCible;
    lettre.NomClasseCible = ANomClasseCible;
    lettre.NumeroCible = ANumeroCible;
    lettre._Categorie = categorie;
    lettre.DateEnvoi = ADateEnvoi;
    lettre.NumeroFichierExterne = fichier;
    lettre.LibelleLettreType = ALibelleLettreType;
    lettre.NumeroLettreType = ANumeroLettreType;
    lettre.ProduitEnvoyeur = ProduitMessageZK;
    lettre.NumeroEntete = ANumeroEntete;
    lettre.Media = AMedia;
    // The table refuses a reference to a missing person, template, header or file.
    ANumeroCree = xi.CreerArticle(lettre);
  });
  return nullptr;
}

void TServiceLettreEnvoyee::GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                                                uint32_t ANumeroCibleOuDestinataire) {
  VerifierAppelant();
  if (ANumeroCibleOuDestinataire == 0) return;
  TXiLettreEnvoyee& xi = *BaseZK()->XiLettreEnvoyee;
  EnTransaction([&] {
    // The names, the class name and the genres stay: the history survives the person.
    for (uint32_t n : xi.ChercherParDestinataire(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire)) {
      TypeLettreEnvoyeeCP lettre = *xi.Contenu(n);
      lettre.NumeroDestinataire = 0;
      xi.ModifierArticle(n, lettre);
    }
    for (uint32_t n : xi.ChercherParCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire)) {
      TypeLettreEnvoyeeCP lettre = *xi.Contenu(n);
      lettre.NumeroCible = 0;
      xi.ModifierArticle(n, lettre);
    }
  });
}

}  // namespace korvo
