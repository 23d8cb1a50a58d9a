// In-place creation and editing of a table's records T in a selection list: IEditableSelecXi<T> (what the editor asks
// of the content), TEditeurSelecXi<T> (the record in edition and its three states: idle, creating, editing an
// article) and TContenuSelecXiEditable<T>, the table-backed content that owns one. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/ComposantsTransitoires/ContenuSelecXi.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"

namespace korvo {

template <class T>
class IEditableSelecXi : public virtual IInterface {
  KORVO_INTERFACE(IEditableSelecXi, "{A146E893-FE60-4F1C-B98F-9DFADC7F376C}")
 public:
  virtual TCustomXi<T>* GetXi() = 0;
  virtual bool ArticleDeLigne(int32_t Ligne, uint32_t& Article) = 0;
  virtual void InitialiserNouveau(T& Contenu) = 0;
  // Article 0: not created.
  virtual void CreerEnregistrement(const T& Contenu, uint32_t& Article) = 0;
  virtual void ModifierEnregistrement(const T& Contenu, uint32_t Article) = 0;
  virtual void ModifierColonne(uint32_t Article, const T& Contenu, int32_t Colonne) = 0;
  // Article 0 for a record being created.
  virtual void TexteEnregistrement(uint32_t Article, const T& Contenu, int32_t Colonne, TypeFondCellule& Fond,
                                   std::string& Texte) = 0;
  virtual void DessinerEnregistrement(TModeleListeSelec* Sender, uint32_t Article, const T& Contenu, int32_t Colonne,
                                      int32_t Ligne, bool Selectionne, QPainter* Canvas, const TRectControle& Rect) = 0;
  // True when the user confirmed the change of the column.
  virtual bool EditerColonne(TModeleListeSelec* Sender, int32_t Colonne, TRectControle& Rect, T& Contenu) = 0;

 protected:
  ~IEditableSelecXi() = default;
};

// A custom entry giving several new records at once.
template <class T>
using TMethodeSaisieCustom =
    std::function<void(TModeleListeSelec* Sender, TRectControle& Rect, std::vector<T>& Contenus)>;

inline constexpr uint32_t kArticleEnCreation = 0xFFFFFFFFu;

template <class T>
class TEditeurSelecXi : public TObjet {
 public:
  TEditeurSelecXi(IEditableSelecXi<T>* AEditable, TMethodeSaisieCustom<T> ASaisieCustom)
      : FEditable(AEditable), FSaisieCustom(std::move(ASaisieCustom)) {}

  // 0 idle, kArticleEnCreation creating, else the article in edition.
  uint32_t ArticleEnEdition() const { return FNumeroArticleEnEdition; }
  const T& ContenuEdition() const { return FContenuEdition; }

  uint32_t OnEdit(TModeleListeSelec* ASender, TypeModeEditionSelec AModeEdit, int32_t ARow, int32_t ACol,
                  TRectControle& ASenderRect, T& AContenu) {
    switch (AModeEdit) {
      case cEditSelecCellule: {
        uint32_t article = 0;
        if (!FEditable->ArticleDeLigne(ARow, article) || !FEditable->GetXi()->LireArticle(article, AContenu)) return 0;
        if (!FEditable->EditerColonne(ASender, ACol, ASenderRect, AContenu)) return 0;
        FEditable->ModifierColonne(article, AContenu, ACol);
        return article;
      }
      case cEditSelecNouveau:
        if (FSaisieCustom) {
          std::vector<T> contenus;
          FSaisieCustom(ASender, ASenderRect, contenus);
          for (const T& c : contenus) {
            uint32_t article = 0;
            FEditable->CreerEnregistrement(c, article);
          }
          if (ASender) ASender->ActualiserContenu(true);
          return 0;
        }
        [[fallthrough]];
      case cEditSelecLigne:
        if (!FEditable->EditerColonne(ASender, ACol, ASenderRect, FContenuEdition)) return 0;
        AContenu = FContenuEdition;
        return FNumeroArticleEnEdition;
    }
    return 0;
  }

  uint32_t OnNouveau(TModeleListeSelec*, TypeEtatValidation AEtat) {
    switch (AEtat) {
      case cValidationDebut:
        FNumeroArticleEnEdition = kArticleEnCreation;
        FContenuEdition = T{};
        FEditable->InitialiserNouveau(FContenuEdition);
        return 0;
      case cValidationOk: {
        TGardeSortie repos([this] { FNumeroArticleEnEdition = 0; });
        uint32_t article = 0;
        FEditable->CreerEnregistrement(FContenuEdition, article);
        return article;
      }
      default:
        FNumeroArticleEnEdition = 0;
        return 0;
    }
  }

  uint32_t OnMultiEdit(TModeleListeSelec*, TypeEtatValidation AEtat, int32_t ARow) {
    switch (AEtat) {
      case cValidationDebut: {
        uint32_t article = 0;
        if (!FEditable->ArticleDeLigne(ARow, article)) {
          FNumeroArticleEnEdition = 0;
          return 0;
        }
        FNumeroArticleEnEdition = article;
        return FEditable->GetXi()->LireArticle(article, FContenuEdition) ? article : 0;
      }
      case cValidationOk: {
        TGardeSortie repos([this] { FNumeroArticleEnEdition = 0; });
        const uint32_t article = FNumeroArticleEnEdition;
        FEditable->ModifierEnregistrement(FContenuEdition, article);
        return article;
      }
      default:
        FNumeroArticleEnEdition = 0;
        return 0;
    }
  }

  // True when the cell shows the record in edition (the creation row, or the row of the article edited).
  bool GetTexte(TModeleListeSelec*, int32_t ACol, int32_t ARow, TypeFondCellule& AFond, std::string& ATexte) {
    ATexte.clear();
    if (ARow < 0) {
      if (FNumeroArticleEnEdition == kArticleEnCreation)
        FEditable->TexteEnregistrement(0, FContenuEdition, ACol, AFond, ATexte);
      return true;
    }
    uint32_t article = 0;
    if (FNumeroArticleEnEdition == 0 || FNumeroArticleEnEdition == kArticleEnCreation ||
        !FEditable->ArticleDeLigne(ARow, article) || article != FNumeroArticleEnEdition)
      return false;
    FEditable->TexteEnregistrement(article, FContenuEdition, ACol, AFond, ATexte);
    return true;
  }

  bool DessinerCellule(TModeleListeSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QPainter* ACanvas,
                       const TRectControle& ARect) {
    if (ARow < 0) {
      if (FNumeroArticleEnEdition == kArticleEnCreation)
        FEditable->DessinerEnregistrement(ASender, 0, FContenuEdition, ACol, ARow, ASelectionne, ACanvas, ARect);
      return true;
    }
    uint32_t article = 0;
    if (FNumeroArticleEnEdition == 0 || FNumeroArticleEnEdition == kArticleEnCreation ||
        !FEditable->ArticleDeLigne(ARow, article) || article != FNumeroArticleEnEdition)
      return false;
    FEditable->DessinerEnregistrement(ASender, article, FContenuEdition, ACol, ARow, ASelectionne, ACanvas, ARect);
    return true;
  }

 private:
  T FContenuEdition{};
  uint32_t FNumeroArticleEnEdition = 0;
  IEditableSelecXi<T>* FEditable;
  TMethodeSaisieCustom<T> FSaisieCustom;
};

template <class T>
class TContenuSelecXiEditable : public TContenuSelecXi<T>, public virtual IEditableSelecXi<T> {
 public:
  TContenuSelecXiEditable(TIndexComparaison_<T>* AIndex, TTableauOuvert<uint32_t> AArticles,
                          TTableauOuvert<uint32_t> ASelection)
      : TContenuSelecXi<T>(AIndex, AArticles, ASelection),
        FEditeur(std::make_unique<TEditeurSelecXi<T>>(this, TMethodeSaisieCustom<T>{})) {}
  ~TContenuSelecXiEditable() override { FEditeur.reset(); }

  TEditeurSelecXi<T>& Editeur() { return *FEditeur; }

  // IInterface through the counted object.
  int32_t QueryInterface(const TGUID& iid, void** objet) override {
    return TObjetInterfacable::QueryInterface(iid, objet);
  }
  int32_t _AddRef() override { return TObjetInterfacable::_AddRef(); }
  int32_t _Release() override { return TObjetInterfacable::_Release(); }

  TCustomXi<T>* GetXi() override { return TContenuSelecXi<T>::GetXi(); }
  bool ArticleDeLigne(int32_t Ligne, uint32_t& Article) override {
    return TContenuSelecXi<T>::ArticleDeLigne(Ligne, Article);
  }
  void InitialiserNouveau(T&) override {}
  void CreerEnregistrement(const T&, uint32_t& Article) override { Article = 0; }
  void ModifierEnregistrement(const T&, uint32_t) override {}
  void ModifierColonne(uint32_t, const T&, int32_t) override {}
  void DessinerEnregistrement(TModeleListeSelec*, uint32_t, const T&, int32_t, int32_t, bool, QPainter*,
                              const TRectControle&) override {}

  uint8_t Editer(TModeleListeSelec* Sender, TypeModeEditionSelec Mode, int32_t Ligne, int32_t Colonne,
                 TRectControle& Rect) override {
    T contenu{};
    return FEditeur->OnEdit(Sender, Mode, Ligne, Colonne, Rect, contenu) != 0 ? 1 : 0;
  }
  bool EditerLigne(TModeleListeSelec* Sender, TypeEtatValidation Etat, int32_t Ligne) override {
    return FEditeur->OnMultiEdit(Sender, Etat, Ligne) != 0;
  }
  void Creer(TModeleListeSelec* Sender, TypeEtatValidation Etat) override { FEditeur->OnNouveau(Sender, Etat); }
  void GetTexte(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, TypeFondCellule& Fond,
                std::string& Texte) override {
    if (!FEditeur->GetTexte(Sender, Colonne, Ligne, Fond, Texte))
      TContenuSelecXi<T>::GetTexte(Sender, Colonne, Ligne, Fond, Texte);
  }
  void DessinerCellule(TModeleListeSelec* Sender, int32_t Colonne, int32_t Ligne, bool Selectionne, QPainter* Canvas,
                       const TRectControle& Rect) override {
    if (FEditeur->DessinerCellule(Sender, Colonne, Ligne, Selectionne, Canvas, Rect)) return;
    uint32_t article = 0;
    T contenu{};
    if (ArticleDeLigne(Ligne, article) && GetXi()->LireArticle(article, contenu))
      this->DessinerEnregistrement(Sender, article, contenu, Colonne, Ligne, Selectionne, Canvas, Rect);
  }
  void TexteArticle(uint32_t Article, int32_t Colonne, TypeFondCellule& Fond, std::string& Texte) override {
    Texte.clear();
    T contenu{};
    if (GetXi()->LireArticle(Article, contenu)) this->TexteEnregistrement(Article, contenu, Colonne, Fond, Texte);
  }

 private:
  std::unique_ptr<TEditeurSelecXi<T>> FEditeur;
};

}  // namespace korvo
