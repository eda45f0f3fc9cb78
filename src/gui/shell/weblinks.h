#pragma once

class Prompter;
struct ProductInfo;

// The web pages the program opens in the user's browser; each says so when it cannot.
namespace WebLinks {

void openHelp(const ProductInfo& product, Prompter& prompter);
void openDownloadPage(const ProductInfo& product, Prompter& prompter);
void openHomePage(const ProductInfo& product, Prompter& prompter);

} // namespace WebLinks
