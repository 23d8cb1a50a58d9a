#include "planning/entites/ImplServiceZK_FormatImpression.h"

#include <tuple>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ContenuFichierExterne.h"
#include "planning/entites/ImplServiceZK_LettreEnvoyee.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceFormatImpression::TServiceFormatImpression(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                   TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde,
                                                   TRef<IServiceFichierExterne> AFichiers)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FFichiers(std::move(AFichiers)) {}

void TServiceFormatImpression::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFormatImpression>();
  for (const char* m : {"ModifierNom", "RecupererStreamFichier", "ModifierStreamFichier", "Supprimer",
                        "SupprimerArticle", "VerifierStreamFichier"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroFormatImpression", BaseZK()->XiFormatImpression);
  // The two reads run in exclusive mode, for its holder and for the others.
  for (const char* m : {"RecupererStreamFichier", "VerifierStreamFichier"})
    DeclarerAutorisationsSpeciales<IServiceFormatImpression>(
        m, AutorisationModeExclusifAutres | AutorisationModeExclusifDetenteur);
  RecenserProxyEntite<IServiceFormatImpression>(this);
}

std::string TServiceFormatImpression::NomFichier(const std::string& ANomDuFormat,
                                                 TypeGenreFormatImpression AGenreFormat) {
  return TXiFormatImpression::NomFichierFormat(ANomDuFormat, AGenreFormat == GFI_FormatPerso);
}

uint32_t TServiceFormatImpression::GenreFichierExterne(TypeGenreFormatImpression AGenreFormat) {
  return AGenreFormat == GFI_Modele ? GFE_ModeleImpression : GFE_FormatImpressionPerso;
}

void TServiceFormatImpression::VerifierNomEtGenre(const std::string& ANomDuFormat,
                                                  TypeGenreFormatImpression AGenreFormat) {
  if ((AGenreFormat != GFI_Modele && AGenreFormat != GFI_FormatPerso) ||
      !TServiceLettreEnvoyee::EstNomSimple(ANomDuFormat))
    DeclencherContexteIncorrect();
}

void TServiceFormatImpression::Creer(const std::string& ANomDuFormat, TypeGenreFormatImpression AGenreFormat,
                                     const std::vector<uint8_t>& AStreamFichier) {
  VerifierAppelant();
  VerifierNomEtGenre(ANomDuFormat, AGenreFormat);
  TXiFormatImpression& xi = *BaseZK()->XiFormatImpression;
  EnTransaction([&] {
    TBytesStream contenu(AStreamFichier);
    uint32_t fichier = 0;
    FFichiers->CreerFichier(NomFichier(ANomDuFormat, AGenreFormat), GenreFichierExterne(AGenreFormat), contenu,
                            fichier);
    TypeFormatImpression format;
    xi.InitialiserArticle(format);
    format.NomDuFormat = ANomDuFormat;
    format.GenreFormat = AGenreFormat;
    format.NumeroFichierExterne = fichier;
    format.DateModification = Maintenant();
    std::ignore = xi.CreerArticle(format);
  });
}

void TServiceFormatImpression::ModifierNom(uint32_t ANumeroFormatImpression, const std::string& ANomDuFormat) {
  VerifierAppelant();
  TXiFormatImpression& xi = *BaseZK()->XiFormatImpression;
  EnTransaction([&] {
    TypeFormatImpression format;
    xi.LireArticleExistant(ANumeroFormatImpression, format);
    VerifierNomEtGenre(ANomDuFormat, format.GenreFormat);
    FFichiers->ModifierNomFichier(format.NumeroFichierExterne, NomFichier(ANomDuFormat, format.GenreFormat));
    format.NomDuFormat = ANomDuFormat;
    format.DateModification = Maintenant();
    xi.ModifierArticle(ANumeroFormatImpression, format);
  });
}

void TServiceFormatImpression::RecupererStreamFichier(uint32_t ANumeroFormatImpression,
                                                      std::vector<uint8_t>& AStreamFichier) {
  TypeFormatImpression format;
  BaseZK()->XiFormatImpression->LireArticleExistant(ANumeroFormatImpression, format);
  TMemoryStream contenu;
  ChargerContenuVerifie(*FFichiers, *BaseZK(), format.NumeroFichierExterne, contenu);
  AStreamFichier = contenu.Bytes();
}

void TServiceFormatImpression::ModifierStreamFichier(uint32_t ANumeroFormatImpression,
                                                     const std::vector<uint8_t>& AStreamFichier) {
  VerifierAppelant();
  TXiFormatImpression& xi = *BaseZK()->XiFormatImpression;
  TypeFormatImpression format;
  xi.LireArticleExistant(ANumeroFormatImpression, format);
  EnTransaction([&] {
    TBytesStream contenu(AStreamFichier);
    FFichiers->ModifierFichier(format.NumeroFichierExterne, contenu, false);
    if (format.GenreFormat == GFI_Modele) {
      format.DateModification = Maintenant();
      xi.ModifierArticle(ANumeroFormatImpression, format);
    }
  });
}

void TServiceFormatImpression::Supprimer(uint32_t ANumeroFormatImpression) {
  VerifierAppelant();
  TXiFormatImpression& xi = *BaseZK()->XiFormatImpression;
  EnTransaction([&] {
    TypeFormatImpression format;
    xi.LireArticleExistant(ANumeroFormatImpression, format);
    xi.Supprimer(ANumeroFormatImpression);
    FFichiers->SupprimerFichier(format.NumeroFichierExterne, true);
  });
}

void TServiceFormatImpression::SupprimerArticle(uint32_t ANumeroFormatImpression) {
  VerifierAppelant();
  TXiFormatImpression& xi = *BaseZK()->XiFormatImpression;
  EnTransaction([&] {
    TypeFormatImpression format;
    xi.LireArticleExistant(ANumeroFormatImpression, format);
    xi.Supprimer(ANumeroFormatImpression);
    FFichiers->SupprimerArticle(format.NumeroFichierExterne);
  });
}

void TServiceFormatImpression::VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) {
  AFichierSynchrone = false;
  TypeFormatImpression format;
  TXiFormatImpression& xi = *BaseZK()->XiFormatImpression;
  if (ANumeroFormatImpression == 0 || !xi.ArticleExiste(ANumeroFormatImpression)) return;
  xi.LireArticleExistant(ANumeroFormatImpression, format);
  try {
    TMemoryStream contenu;
    ChargerContenuVerifie(*FFichiers, *BaseZK(), format.NumeroFichierExterne, contenu);
    AFichierSynchrone = true;
  } catch (const EResultat&) {
    // The answer: the file is absent, unreadable or differs from its row.
  }
}

}  // namespace korvo
