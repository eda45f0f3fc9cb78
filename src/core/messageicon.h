#pragma once

// The icon a rule's message is shown with; the rule that makes the message chooses it.
enum class MessageIcon { None, Information, Exclamation };
